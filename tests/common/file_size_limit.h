// A full disk without root: while a FileSizeLimit lives, this process cannot grow a regular file
// beyond `bytes`; a write past it fails with EFBIG (SIGXFSZ is ignored meanwhile). Output to the
// test's pipes is not limited. The limits and the signal's handling come back at the end.
#pragma once

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        old_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set (the test then proves nothing).
    bool active() const { return active_; }

  private:
    rlimit saved_{};
    void (*old_)(int) = SIG_DFL;
    bool active_ = false;
};
