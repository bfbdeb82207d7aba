#include "app/settings_file.h"

#include "app/settings_format.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <string_view>

namespace {

const QString kSettingsFileName = QStringLiteral("settings.dat");

// A settings file that is a symbolic link keeps being one: the new contents replace the file it
// points to, and the link itself is left alone. A loop of links, or a chain too long to follow,
// is written as the name stands, which replaces the link by a plain file.
QString FileToReplace(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 64 && info.isSymLink(); ++depth) {
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            break;
        info.setFile(target);
    }
    return info.isSymLink() ? path : info.filePath();
}

}  // namespace

bool LoadSettingsFile(DisplaySettings& settings) { return LoadSettingsFile(settings, kSettingsFileName); }

void SaveSettingsFile(const DisplaySettings& settings) { SaveSettingsFile(settings, kSettingsFileName); }

bool LoadSettingsFile(DisplaySettings& settings, const QString& path)
{
    // Only a regular file (or a link to one) counts: a directory of that name is a first run, and
    // a pipe or device could block or never end.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() == QFileDevice::NoError)
        DecodeSettings(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                       settings);
    return true;
}

bool SaveSettingsFile(const DisplaySettings& settings, const QString& path)
{
    const std::string bytes = EncodeSettings(settings);
    // The new contents go to a temporary file beside the old one and replace it only once they
    // are complete, so a full disk or a crash never leaves half a file. Where the directory does
    // not let us create that temporary file but the file itself is writable, it is written in
    // place instead, as a plain open-and-write would.
    QSaveFile file(FileToReplace(path));
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const qint64 size = static_cast<qint64>(bytes.size());
    // The explicit flush matters: commit() flushes too but, in the Qt we build with, ignores a
    // failure there and puts a cut-off file in place of the old one. Without a commit the
    // temporary file is removed when file goes out of scope.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
