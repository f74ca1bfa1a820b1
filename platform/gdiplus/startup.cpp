/*
 * Tracks which GDI+ tokens are running and answers, through Availability, whether a call may go
 * ahead. Each successful start adds its own token, so GDI+ counts as running until every one of
 * them is shut down.
 */
#include "platform/gdiplus/startup.h"

#include "platform/gdiplus/internals.h"
#include "platform/system/machine.h"

#include <set>

namespace SystemApi {
namespace {

std::set<std::uint32_t> RunningTokens;
std::uint32_t LastToken = 0;

} // namespace

Status GdiplusStartup(std::uint32_t* token, const GdiplusStartupInput* input,
                      GdiplusStartupOutput* output)
{
    if (!token || !input || output) {
        return Status::InvalidParameter;
    }
    if (input->GdiplusVersion != 1) {
        return Status::UnsupportedGdiplusVersion;
    }
    if (!ThisMachine.GdiplusStarts) {
        return Status::GdiplusNotInitialized;
    }
    *token = ++LastToken;
    RunningTokens.insert(*token);
    return Status::Ok;
}

void GdiplusShutdown(std::uint32_t token)
{
    RunningTokens.erase(token);
}

Status Availability(GdiplusVersion needed)
{
    // Comes before the version check: without a running token the answer is GdiplusNotInitialized,
    // even on a machine that lacks 1.1.
    if (RunningTokens.empty()) {
        return Status::GdiplusNotInitialized;
    }
    if (needed == GdiplusVersion::V11 && !ThisMachine.HasGdiplus11) {
        return Status::NotImplemented;
    }
    return Status::Ok;
}

} // namespace SystemApi
