#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The root of the framework's exceptions; what() gives a readable message.
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const std::string& message) : std::runtime_error(message) {}
};

// A nil object was used.
class NilObjectException : public RuntimeException {
public:
    explicit NilObjectException(const std::string& what = "nil object used")
        : RuntimeException(what) {}
};

// A file could not be opened or read; ErrorNumber() is the system's error code (errno).
class IOException : public RuntimeException {
public:
    IOException(int errorNumber, const std::string& message)
        : RuntimeException(message), m_errorNumber(errorNumber) {}
    int ErrorNumber() const { return m_errorNumber; }

private:
    int m_errorNumber;
};

// Text did not parse as XML; Line() and Column() locate the error (1-based line, 0-based column
// as expat counts them).
class XmlException : public RuntimeException {
public:
    XmlException(const std::string& message, long line, long column)
        : RuntimeException(message + " at line " + std::to_string(line) + ", column " +
                           std::to_string(column)),
          m_parserMessage(message),
          m_line(line),
          m_column(column) {}
    const std::string& ParserMessage() const { return m_parserMessage; }
    long Line() const { return m_line; }
    long Column() const { return m_column; }

private:
    std::string m_parserMessage;
    long m_line;
    long m_column;
};

}  // namespace platform
