// Feeds arbitrary bytes to the saved-game container reader, as if they were a
// ".marlet" file, and a member it finds to the member reader. A member that
// is read is written into a new archive, which must give it back unchanged.

#include <cstddef>
#include <cstdint>

#include <QBuffer>
#include <QByteArray>

#include "model/GameFiles.h"
#include "model/SavedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QBuffer file;
  file.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const std::optional<QByteArray> member = GameFiles::ReadGameArchive(file);
  if (!member) return 0;
  if (member->size() > SavedGame::kMemberLimit) __builtin_trap();
  (void)SavedGame::ReadMember(*member);

  QBuffer again;
  again.open(QIODevice::ReadWrite);
  if (!GameFiles::WriteGameArchive(again, *member)) __builtin_trap();
  again.seek(0);
  if (GameFiles::ReadGameArchive(again) != member) __builtin_trap();
  return 0;
}
