#pragma once
// Fixed-size records of the game state. Every index, whatever its source,
// is checked: an index outside the array throws std::out_of_range, which the
// last-resort guard reports as access to non-existent data.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <QtGlobal>

template <class T, std::size_t N>
class CheckedArray {
 public:
  static constexpr qint64 kSize = static_cast<qint64>(N);

  T& operator[](qint64 i) { return m_Data[check(i)]; }
  const T& operator[](qint64 i) const { return m_Data[check(i)]; }
  T& at(qint64 i) { return m_Data[check(i)]; }
  const T& at(qint64 i) const { return m_Data[check(i)]; }

  static constexpr qint64 size() { return kSize; }
  static constexpr qint64 lastIndex() { return kSize - 1; }
  static bool contains(qint64 i) { return i >= 0 && i < kSize; }

  void fill(const T& v) { m_Data.fill(v); }
  auto begin() { return m_Data.begin(); }
  auto end() { return m_Data.end(); }
  auto begin() const { return m_Data.begin(); }
  auto end() const { return m_Data.end(); }
  bool operator==(const CheckedArray&) const = default;

 private:
  static std::size_t check(qint64 i) {
    if (i < 0 || i >= kSize)
      throw std::out_of_range("index " + std::to_string(i) + " outside 0.." + std::to_string(kSize - 1));
    return static_cast<std::size_t>(i);
  }
  std::array<T, N> m_Data{};
};

// Checked element of a growable list (std::vector and the like).
template <class List>
auto& checkedAt(List& list, qint64 i) {
  if (i < 0 || static_cast<std::size_t>(i) >= static_cast<std::size_t>(list.size()))
    throw std::out_of_range("list index " + std::to_string(i) + " outside the list");
  return list[static_cast<std::size_t>(i)];
}
