#pragma once
#include <QByteArray>
#include <QString>

namespace ui {

// Every file the program writes (reports, settings) goes through here: the
// file at `path` ends up holding exactly `bytes`, or stays as it was.
// The bytes go to a new file beside it, every write and the final flush are
// checked, and only a new file that is whole takes the old one's place; a
// failure (a full disk, a file-size limit, a folder that cannot be written)
// leaves no new or cut file behind. Returns false on any failure.
//
// Why not QSaveFile::commit() alone: it writes what it still buffers at its
// last flush without looking at the result, and then puts the empty or cut
// file in place of the old one, reporting success.
bool SaveFileWhole(const QString& path, const QByteArray& bytes);

} // namespace ui
