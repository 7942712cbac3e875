/*
 * Turns an exception pointer into a one-line report, writes it to standard error, then hands the
 * same text to a replaceable display callback held in one function-local static.
 */
#include "platform/runtime/unhandledexception.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace platform {

namespace {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the owner must release it with
    // std::free; the returned std::string copies the text before that happens.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

ExceptionDisplay& Display() {
    static ExceptionDisplay display;
    return display;
}

}  // namespace

std::string DescribeException(std::exception_ptr exception) {
    try {
        // Rethrowing is the way to inspect an exception_ptr; a null pointer skips it, and it and
        // non-std exceptions both reach the final return.
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return std::string("An exception of class ") + ReadableTypeName(typeid(e)) +
               " was not handled: " + e.what();
    } catch (...) {
    }
    return "An exception of unknown class was not handled.";
}

void UnhandledException(std::exception_ptr exception) {
    const std::string report = DescribeException(exception);
    std::fprintf(stderr, "quorvane: %s\n", report.c_str());
    std::fflush(stderr);
    if (Display()) Display()(report);
}

ExceptionDisplay SetExceptionDisplay(ExceptionDisplay display) {
    ExceptionDisplay previous = std::move(Display());
    Display() = std::move(display);
    return previous;
}

}  // namespace platform
