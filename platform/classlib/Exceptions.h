#pragma once
// Exceptions of the class library: every failure of a library call that the suite
// does not turn into a false result is one of these, carrying its message.
#include <stdexcept>
#include <string>

namespace classlib {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

#define CLASSLIB_EXCEPTION(name)                          \
    class name : public Exception {                       \
    public:                                               \
        using Exception::Exception;                       \
    }

CLASSLIB_EXCEPTION(EConvertError);       // a text that is not a number, date, ...
CLASSLIB_EXCEPTION(EFCreateError);       // "Cannot create file %s"
CLASSLIB_EXCEPTION(EWriteError);
CLASSLIB_EXCEPTION(ERegistryException);
CLASSLIB_EXCEPTION(EOutOfResources);     // a GDI or window object could not be made
CLASSLIB_EXCEPTION(EInvalidGraphic);
CLASSLIB_EXCEPTION(EInvalidOperation);
CLASSLIB_EXCEPTION(EListError);          // an index out of bounds
CLASSLIB_EXCEPTION(ESocketError);

#undef CLASSLIB_EXCEPTION

// A failure that carries the system's error code (0 where there is none).
#define CLASSLIB_CODED_EXCEPTION(name)                                                  \
    class name : public Exception {                                                     \
    public:                                                                             \
        explicit name(std::string message, unsigned long code = 0)                      \
            : Exception(std::move(message)), code_(code) {}                             \
        unsigned long ErrorCode() const noexcept { return code_; }                      \
                                                                                        \
    private:                                                                            \
        unsigned long code_;                                                            \
    }

CLASSLIB_CODED_EXCEPTION(EOSError);     // a failed system call (RaiseLastOSError)
CLASSLIB_CODED_EXCEPTION(EInOutError);  // a file or folder operation that failed
// A file that could not be opened or read: the code tells a file another program
// holds from one that is missing.
CLASSLIB_CODED_EXCEPTION(EFOpenError);  // "Cannot open file %s"
CLASSLIB_CODED_EXCEPTION(EReadError);   // "Cannot read file %s"

#undef CLASSLIB_CODED_EXCEPTION

}  // namespace classlib
