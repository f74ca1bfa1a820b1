/*
 * Wraps OpenCV operations as cases whose work is comparable to that of the filters. Each run views
 * the pixel surface as a matrix, without copying it, and writes its results into matrices owned by
 * the case, so the surface itself stays unchanged. The names given here are the keys that the
 * benchmark's rows use to find their yardstick.
 */
#include "bench/cases.h"
#include "surface/global.h"

#include <opencv2/imgproc.hpp>

namespace Bench {
namespace {

cv::Mat Surface()
{
    // Only a header over the surface's memory, valid until that is reallocated. It is made anew
    // for each run, so it follows a change of picture size.
    return {Global::ImageHeight, Global::ImageWidth, CV_8UC4, Global::ImageData.data()};
}

using Buffers = std::array<cv::Mat, 4>;

/// Each case keeps its own buffers, which the untimed first run allocates.
Case WithBuffers(const char* name, void (*run)(const cv::Mat& in, Buffers& out))
{
    // The lambda is mutable because the matrices live in it from run to run. OpenCV reallocates an
    // output only when its size or type changes.
    return {name, [run, buffers = Buffers()]() mutable { run(Surface(), buffers); }};
}

void Gaussian21(const cv::Mat& in, Buffers& out)
{
    // A radius of 10 gives 2 * 10 + 1 = 21 taps. The vertical sigma of 0 means the same as the
    // horizontal one.
    cv::GaussianBlur(in, out[0], {21, 21}, 10 / 3.0, 0, cv::BORDER_REPLICATE);
}

} // namespace

std::vector<Case> OpenCvYardsticks()
{
    // Applies to the whole process, not just to these cases.
    cv::setNumThreads(1);
    return {
        WithBuffers("blur 20 × 20",
                    [](const cv::Mat& in, Buffers& out) {
                        cv::blur(in, out[0], {20, 20});
                    }),
        WithBuffers("blur 400 × 400",
                    [](const cv::Mat& in, Buffers& out) {
                        cv::blur(in, out[0], {400, 400});
                    }),
        WithBuffers("2 absdiff, add",
                    [](const cv::Mat& in, Buffers& out) {
                        const auto shifted = [&](int x, int y) {
                            // A view one column and one row smaller than the picture, so that it
                            // still fits when shifted by 1. At a width of 4000, x = 1 covers
                            // columns 1 to 3999.
                            return in({x, y, in.cols - 1, in.rows - 1});
                        };
                        cv::absdiff(shifted(0, 0), shifted(1, 1), out[0]);
                        cv::absdiff(shifted(1, 0), shifted(0, 1), out[1]);
                        // Saturates at 255, as RobertsEdge does.
                        cv::add(out[0], out[1], out[2]);
                    }),
        WithBuffers("2 Sobel, magnitude, convertTo",
                    [](const cv::Mat& in, Buffers& out) {
                        // The gradients are kept as floats because they can be negative and
                        // magnitude needs floating-point input.
                        cv::Sobel(in, out[0], CV_32F, 1, 0);
                        cv::Sobel(in, out[1], CV_32F, 0, 1);
                        cv::magnitude(out[0], out[1], out[2]);
                        // Computes 255 minus the length and saturates: a length of 300 gives -45,
                        // stored as 0.
                        out[2].convertTo(out[3], CV_8U, -1, 255);
                    }),
        WithBuffers("resize down and up",
                    [](const cv::Mat& in, Buffers& out) {
                        // Averages blocks of 10 × 10 pixels, then repeats each mean to fill the
                        // block again.
                        cv::resize(in, out[0], in.size() / 10, 0, 0, cv::INTER_AREA);
                        cv::resize(out[0], out[1], in.size(), 0, 0, cv::INTER_NEAREST);
                    }),
        WithBuffers("filter2D",
                    [](const cv::Mat& in, Buffers& out) {
                        cv::Mat kernel = cv::Mat::zeros(5, 5, CV_32F);
                        // Sets the middle 3 × 3 of the 5 × 5 kernel, matching the size that
                        // Convolve works with.
                        kernel({1, 1, 3, 3}) = 1 / 9.0;
                        cv::filter2D(in, out[0], -1, kernel, {-1, -1}, 0, cv::BORDER_CONSTANT);
                    }),
        WithBuffers("GaussianBlur 21 × 21", Gaussian21),
        WithBuffers("GaussianBlur, addWeighted",
                    [](const cv::Mat& in, Buffers& out) {
                        Gaussian21(in, out);
                        // Twice the picture minus its blur, which adds the lost detail back on
                        // top.
                        cv::addWeighted(in, 2, out[0], -1, 0, out[1]);
                    }),
        WithBuffers("cvtColor to HLS and back",
                    [](const cv::Mat& in, Buffers& out) {
                        cv::cvtColor(in, out[0], cv::COLOR_BGR2HLS);
                        // HLS has three channels. Asking for four restores the surface's pixel
                        // layout.
                        cv::cvtColor(out[0], out[1], cv::COLOR_HLS2BGR, 4);
                    }),
        WithBuffers("LUT",
                    [](const cv::Mat& in, Buffers& out) {
                        // One table serves all four channels. Its contents don't affect the work
                        // done per byte.
                        cv::LUT(in, cv::Mat(1, 256, CV_8U, cv::Scalar(7)), out[0]);
                    }),
    };
}

} // namespace Bench
