#include "engine/filebytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Closes the descriptor however the read ends.
class FileDescriptor
{
  public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor()
    {
        if (fd >= 0)
            close(fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd; }

  private:
    int fd;
};

} // namespace

bool ReadRegularFile(const std::string &path, size_t maxBytes, std::vector<uint8_t> &bytes, std::string &reason)
{
    bytes.clear();
    // Without O_NONBLOCK, opening a named pipe waits for a writer that never
    // comes; the type check below then refuses it.
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat st;
    if (fstat(file.get(), &st) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = "not a regular file";
        return false;
    }
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) {
        reason = "file too large";
        return false;
    }
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = read(file.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // A file that shrank while it was read is as good as cut short.
            reason = got < 0 ? std::strerror(errno) : "file changed while it was read";
            bytes.clear();
            return false;
        }
        done += static_cast<size_t>(got);
    }
    return true;
}
