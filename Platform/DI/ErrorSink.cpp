#include "Platform/DI/ErrorSink.h"

#include <iostream>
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
        std::cerr << line << '\n';
    }
}

}  // namespace Platform::DI
