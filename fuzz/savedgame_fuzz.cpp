// Feeds arbitrary bytes to the saved-game member reader. Besides finding
// crashes, leaks past the end and undefined behaviour, it checks that whatever
// a member reads as can be saved, and is written and read back alike.

#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "model/SavedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No copy and no terminating zero: a read past the end is a finding.
  const QByteArray member = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::optional<SavedGame::GameData> game = SavedGame::ReadMember(member);
  if (!game) return 0;
  // Whatever reads as a game can be saved, and saves alike again.
  const std::optional<QByteArray> written = SavedGame::MemberToSave(*game);
  if (!written) __builtin_trap();
  const std::optional<SavedGame::GameData> again = SavedGame::ReadMember(*written);
  if (!again || SavedGame::WriteMember(*again) != *written) __builtin_trap();
  return 0;
}
