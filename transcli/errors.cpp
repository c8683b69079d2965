/*
 * Turns failures into exceptions, after logging a message where one is given. exit_program(),
 * fatal() and give_up() end the run with RunExit, raise_error() throws an AvError that a caller
 * may catch, and print_error() just logs and returns.
 */
#include "transcli/errors.h"

#include "transcli/text.h"

namespace transcli {

void exit_program(int code)
{
    throw RunExit{code};
}

void fatal(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    av_vlog(nullptr, AV_LOG_FATAL, format, arguments);
    // Has to come before exit_program(), which throws and does not return.
    va_end(arguments);
    exit_program(exit_failed);
}

void give_up(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    av_vlog(nullptr, AV_LOG_ERROR, format, arguments);
    va_end(arguments);
    exit_program(exit_failed);
}

void raise_error(int code, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    av_vlog(nullptr, AV_LOG_ERROR, format, arguments);
    va_end(arguments);
    throw AvError{code};
}

void print_error(const std::string& name, int code)
{
    av_log(nullptr, AV_LOG_ERROR, "%s: %s\n", name.c_str(), error_text(code).c_str());
}

} // namespace transcli
