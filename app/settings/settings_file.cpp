#include "app/settings/settings_file.h"

#include "app/settings/settings_format.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Whether the file has other names (hard links) that must keep seeing it; QFileInfo does not
// count links.
bool HasOtherLinks(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 1;
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Replacing a file with other links would cut them off with the old contents, so such a file is
// rewritten where it lies. The space is reserved before the first byte changes: a full disk (or
// a size limit) then fails the write while the old contents are still whole.
bool WriteInPlace(const QString& path, const std::string& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const off_t size = static_cast<off_t>(bytes.size());
    bool ok = size == 0 || ::posix_fallocate(fd, 0, size) == 0;
    ok = ok && WriteAll(fd, bytes);
    ok = ok && ::ftruncate(fd, size) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

} // namespace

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
        DecodeSettings(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), settings);
    return true;
}

bool SaveSettingsFile(const DisplaySettings& settings, const QString& path)
{
    const std::string bytes = EncodeSettings(settings);
    const QString target = FileToReplace(path);
    if (HasOtherLinks(target))
        return WriteInPlace(target, bytes);
    // The new contents go to a temporary file beside the old one and replace it only once they
    // are complete, so a full disk or a crash never leaves half a file. Where the directory does
    // not let us create that temporary file but the file itself is writable, it is written in
    // place instead, as a plain open-and-write would.
    QSaveFile file(target);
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
