#include "platform/Bitmap.h"
#include "platform/ExceptionBox.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace pokopon {
namespace {

// A picture of no pixels still measures text, and takes strokes and text without writing anywhere.
TEST(MemorySurface, APictureOfNoPixelsMeasuresTextAndTakesDrawing) {
    Bitmap b;
    Canvas& c = b.Canvas();
    c.SetFont({"ＭＳ Ｐゴシック", 19, true});
    c.Ellipse(0, 0, 10, 10);
    c.LineTo(5, 5);
    c.TextOut(0, 0, "Ｆ");
    EXPECT_EQ(c.TextExtent("Ｆ").Height, 19);
    EXPECT_EQ(b.Pixels().Bits, nullptr);
}

// Standard error's stream read back from a buffer of the test's own. GoogleTest's capture moves
// the file descriptor instead, which emscripten's file system for node cannot give back: its dup2
// reopens the capture's file with the O_EXCL it was made with, fails, and leaves standard error
// closed for the rest of the program.
class StandardErrorCapture {
public:
    StandardErrorCapture() : was_(std::cerr.rdbuf(captured_.rdbuf())) {}
    ~StandardErrorCapture() { std::cerr.rdbuf(was_); }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
    std::string Text() const { return captured_.str(); }

private:
    std::ostringstream captured_;
    std::streambuf* was_;
};

TEST(ErrorBox, WithoutAWindowTheTextGoesToStandardErrorUnderTheTitle) {
    const StandardErrorCapture capture;
    ShowException(std::runtime_error("'abc' は整数ではありません"));
    EXPECT_EQ(capture.Text(), "pokopon: 'abc' は整数ではありません.\n");
}

} // namespace
} // namespace pokopon
