/*
 * Sends each error line to one program-wide, replaceable sink, or to the engine log while that
 * sink is empty.
 */
#include "Platform/DI/ErrorSink.h"

#include "Platform/Log/Log.h"

#include <utility>

namespace Platform::DI {
namespace {

ErrorSink& Sink() {
    static ErrorSink sink;
    return sink;
}

}  // namespace

void SetErrorSink(ErrorSink sink) { Sink() = std::move(sink); }

void ReportError(const std::string& line) {
    if (Sink()) {
        Sink()(line);
    } else {
        Log::Error(line);
    }
}

}  // namespace Platform::DI
