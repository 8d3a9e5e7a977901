#include "GdiRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

// How GDI paints these strokes, as its memory-bitmap driver does it:
// - A one-pixel line is a Bresenham line that leaves out its last point. Which of two equally
//   near pixels it takes depends on the octant the line runs in.
// - An ellipse, its inside and an arc all come from one integer walk round the first quadrant
//   of the ellipse, mirrored into the others.
// - A wide pen paints the union of a round dot (an elliptic region the pen's width across) at
//   every point of the line or outline and a band the pen's width wide along each segment.
//   Bands along an axis are rectangles; others are quadrilaterals, their corners rounded to
//   whole pixels, filled by the region scan converter: each row from one edge crossing to the
//   next, a crossing rounded up to a whole pixel.
// With R2_COPYPEN painting overlapping parts twice changes nothing, so each part is painted as
// it comes instead of being collected into a region first.

namespace pokopon {
namespace {

struct Point {
    int X;
    int Y;
    bool operator==(const Point&) const = default;
};

void FillSpan(PixelView view, int y, int left, int right, std::uint32_t pixel) {
    if (y < 0 || y >= view.Height) {
        return;
    }
    left = std::max(left, 0);
    right = std::min(right, view.Width);
    std::uint32_t* row = view.Bits + static_cast<std::ptrdiff_t>(y) * view.Stride;
    for (int x = left; x < right; ++x) {
        row[x] = pixel;
    }
}

void FillRect(PixelView view, int left, int top, int right, int bottom, std::uint32_t pixel) {
    for (int y = std::max(top, 0); y < std::min(bottom, view.Height); ++y) {
        FillSpan(view, y, left, right, pixel);
    }
}

void Plot(PixelView view, int x, int y, std::uint32_t pixel) {
    FillSpan(view, y, x, x + 1, pixel);
}

// A one-pixel line from `from` up to, but not including, `to`.
void ThinLine(PixelView view, Point from, Point to, std::uint32_t pixel) {
    if (from.Y == to.Y) {
        // Along an axis it is the span between the ends without `to`, whichever way it runs.
        const int left = from.X <= to.X ? from.X : to.X + 1;
        const int right = from.X <= to.X ? to.X : from.X + 1;
        FillSpan(view, from.Y, left, right, pixel);
        return;
    }
    if (from.X == to.X) {
        const int top = from.Y <= to.Y ? from.Y : to.Y + 1;
        const int bottom = from.Y <= to.Y ? to.Y : from.Y + 1;
        FillRect(view, from.X, top, from.X + 1, bottom, pixel);
        return;
    }
    const long long dx = to.X - from.X;
    const long long dy = to.Y - from.Y;
    const long long major = std::max(std::abs(dx), std::abs(dy));
    const long long minor = std::min(std::abs(dx), std::abs(dy));
    const bool xMajor = std::abs(dx) > std::abs(dy);
    // Octants numbered clockwise on the screen from +x: where the line passes exactly half-way
    // between two pixels, octants 3, 5, 6 and 8 take the one a minor step on, the others the
    // one before it. So a line and the same line drawn backwards can differ.
    const bool biased = dy > 0 ? (dx < 0 && !xMajor) : (dx < 0 || xMajor);
    const int sx = dx > 0 ? 1 : -1;
    const int sy = dy > 0 ? 1 : -1;
    // The k-th pixel along the major axis has moved this far along the minor one: the usual
    // error term, 2 minor - major to start, turned into a closed form so that a long line can
    // be started where it enters the view.
    const auto minorOffset = [&](long long k) {
        return (2 * k * minor + (biased ? 1 : 0) + major - 1) / (2 * major);
    };
    // Only the steps whose major coordinate lies in the view.
    const int start = xMajor ? from.X : from.Y;
    const int step = xMajor ? sx : sy;
    const int limit = xMajor ? view.Width : view.Height;
    long long first = 0;
    long long last = major - 1;
    if (step > 0) {
        first = std::max(first, static_cast<long long>(-start));
        last = std::min(last, static_cast<long long>(limit - 1 - start));
    } else {
        first = std::max(first, static_cast<long long>(start - (limit - 1)));
        last = std::min(last, static_cast<long long>(start));
    }
    for (long long k = first; k <= last; ++k) {
        const long long along = k;
        const long long across = minorOffset(k);
        const long long x = from.X + sx * (xMajor ? along : across);
        const long long y = from.Y + sy * (xMajor ? across : along);
        if (x >= 0 && x < view.Width && y >= 0 && y < view.Height) {
            Plot(view, static_cast<int>(x), static_cast<int>(y), pixel);
        }
    }
}

// Alois Zingl's integer walk along the ellipse that fills a width x height box, from the middle
// of its right edge towards the middle of its top. Each step moves one pixel in x, in y or in
// both, whichever keeps the error term nearest zero.
class QuadrantWalk {
  public:
    QuadrantWalk(int width, int height)
        : a_(width - 1), b_(height - 1), xStep_(4LL * b_ * b_ * (1 - a_)),
          yStep_(4LL * a_ * a_ * (1 + b_ % 2)), error_(xStep_ + yStep_ + 1LL * a_ * a_ * (b_ % 2)) {}

    // Which ways the next step goes.
    std::pair<bool, bool> Next() {
        const long long twice = 2 * error_;
        const bool moveX = twice >= xStep_;
        const bool moveY = twice <= yStep_;
        if (moveX) {
            xStep_ += 8LL * b_ * b_;
            error_ += xStep_;
        }
        if (moveY) {
            yStep_ += 8LL * a_ * a_;
            error_ += yStep_;
        }
        return {moveX, moveY};
    }

  private:
    long long a_;
    long long b_;
    long long xStep_;
    long long yStep_;
    long long error_;
};

// The first quadrant of the outline of a width x height ellipse, relative to its centre
// (width / 2, height / 2) with y upwards: from (width - 1 - width / 2, 0) up to the top.
std::vector<Point> QuadrantPoints(int width, int height) {
    std::vector<Point> points;
    QuadrantWalk walk(width, height);
    int x = width - 1;
    int y = height / 2;
    while (x >= width / 2) {
        points.push_back({x - width / 2, y - height / 2});
        const auto [moveX, moveY] = walk.Next();
        x -= moveX ? 1 : 0;
        y += moveY ? 1 : 0;
    }
    return points;
}

// CreateEllipticRgn over the box: each row of the box is cut short by the same number of
// pixels at both ends, taken from the same walk as the outline.
void FillEllipticRegion(PixelView view, int left, int top, int width, int height,
                        std::uint32_t pixel) {
    if (width < 2 || height < 2) {
        FillRect(view, left, top, left + width, top + height, pixel);
        return;
    }
    // The walk gives the lower half, row height / 2 downwards; the rows above mirror it. It
    // stops once past the middle column, which for an ellipse much taller than wide is before
    // the last rows. Wine's GDI leaves those to whatever its memory held (nothing, in a fresh
    // process); here they stay empty.
    std::vector<int> inset(height, width);
    QuadrantWalk walk(width, height);
    int x = 0;
    int row = height / 2;
    inset[row] = 0;
    while (x <= width / 2) {
        const auto [moveX, moveY] = walk.Next();
        x += moveX ? 1 : 0;
        if (moveY && ++row < height) {
            inset[row] = x;
        }
    }
    for (int i = 0; i < height / 2; ++i) {
        inset[i] = inset[height - 1 - i];
    }
    for (int i = 0; i < height; ++i) {
        FillSpan(view, top + i, left + inset[i], left + width - inset[i], pixel); // may be empty
    }
}

// A filled polygon as GDI makes it into a region with the alternate rule: on row y an edge from
// (x1, y1) down to (x2, y2), y1 <= y < y2, crosses at x1 + (y - y1) (x2 - x1) / (y2 - y1)
// rounded up; each pair of crossings, sorted, bounds a span that includes its left end only.
void FillPolygon(PixelView view, const std::vector<Point>& points, std::uint32_t pixel) {
    int top = points.front().Y;
    int bottom = points.front().Y;
    for (const Point& p : points) {
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    std::vector<int> crossings;
    for (int y = std::max(top, 0); y < std::min(bottom, view.Height); ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            Point a = points[i];
            Point b = points[(i + 1) % points.size()];
            if (a.Y > b.Y) {
                std::swap(a, b);
            }
            if (y < a.Y || y >= b.Y) {
                continue; // also leaves out rows along a horizontal edge
            }
            const long long dy = b.Y - a.Y;
            const long long numerator = 1LL * a.X * dy + 1LL * (y - a.Y) * (b.X - a.X);
            // Rounded up, for either sign.
            const long long q = numerator / dy;
            crossings.push_back(static_cast<int>(q + (q * dy < numerator ? 1 : 0)));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            FillSpan(view, y, crossings[i], crossings[i + 1], pixel);
        }
    }
}

// GDI rounds these half away from zero; the values here are never negative.
int RoundHalfUp(double value) {
    return static_cast<int>(value + 0.5);
}

// The band of a wide pen along one segment, without the round ends.
void WideSegment(PixelView view, Point from, Point to, int width, std::uint32_t pixel) {
    const int dx = to.X - from.X;
    const int dy = to.Y - from.Y;
    if (dy == 0) {
        // Along an axis: the pen's width across, the upper (left) half the larger for an even
        // width, and the segment's length along, short of its right (lower) end.
        const int top = from.Y - width / 2;
        FillRect(view, std::min(from.X, to.X), top, std::max(from.X, to.X), top + width, pixel);
        return;
    }
    if (dx == 0) {
        const int left = from.X - width / 2;
        FillRect(view, left, std::min(from.Y, to.Y), left + width, std::max(from.Y, to.Y), pixel);
        return;
    }
    // Otherwise the corners are the ends moved across the segment, one way by half the pen's
    // width and the other by half of one more, each rounded to whole pixels; which way gets
    // which depends on the direction the segment runs in.
    const double length = std::hypot(dx, dy);
    const double acrossX = width * std::abs(dy) / length;
    const double acrossY = width * std::abs(dx) / length;
    Point narrow{RoundHalfUp(acrossX / 2), RoundHalfUp(acrossY / 2)};
    Point wide{RoundHalfUp((acrossX + 1) / 2), RoundHalfUp((acrossY + 1) / 2)};
    if (dx < 0) {
        narrow.Y = -narrow.Y;
        wide.Y = -wide.Y;
    }
    if (dy < 0) {
        std::swap(narrow, wide);
        narrow.X = -narrow.X;
        wide.X = -wide.X;
    }
    FillPolygon(view,
                {{from.X - narrow.X, from.Y + narrow.Y},
                 {from.X + wide.X, from.Y - wide.Y},
                 {to.X + wide.X, to.Y - wide.Y},
                 {to.X - narrow.X, to.Y + narrow.Y}},
                pixel);
}

// The pen along a polyline through `points`, back to the first if `closed`.
void Stroke(PixelView view, std::vector<Point> points, bool closed, int width,
            std::uint32_t pixel) {
    if (points.size() < 2) {
        return;
    }
    if (width <= 1) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            ThinLine(view, points[i], points[i + 1], pixel);
        }
        if (closed) {
            ThinLine(view, points.back(), points.front(), pixel);
        }
        return;
    }
    // Each end cap and each join is the same round dot: an elliptic region width across, its
    // left and top half the larger for an even width. Segments of no length add nothing else.
    for (const Point& p : points) {
        FillEllipticRegion(view, p.X - width / 2, p.Y - width / 2, width, width, pixel);
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i] != points[i + 1]) {
            WideSegment(view, points[i], points[i + 1], width, pixel);
        }
    }
    if (closed && points.back() != points.front()) {
        WideSegment(view, points.back(), points.front(), width, pixel);
    }
}

struct Box {
    int Left;
    int Top;
    int Right;
    int Bottom;
    [[nodiscard]] int Width() const { return Right - Left; }
    [[nodiscard]] int Height() const { return Bottom - Top; }
};

Box OrderedBox(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// What Ellipse draws for a box 2 pixels or less across: Rectangle's outline through the corner
// pixels, counter-clockwise from the top right. Rectangle's inside is never seen here: a
// one-pixel pen leaves none and a wide pen covers it.
void NarrowEllipse(PixelView view, Box box, int width, std::uint32_t pixel) {
    const int right = box.Right - 1;
    const int bottom = box.Bottom - 1;
    Stroke(view, {{right, box.Top}, {box.Left, box.Top}, {box.Left, bottom}, {right, bottom}},
           true, width, pixel);
}

} // namespace

void GdiLine(PixelView view, int x1, int y1, int x2, int y2, int penWidth, std::uint32_t pixel) {
    if (penWidth <= 1) {
        ThinLine(view, {x1, y1}, {x2, y2}, pixel);
        return;
    }
    // A wide line of no length is still its round dot.
    Stroke(view, {{x1, y1}, {x2, y2}}, false, penWidth, pixel);
}

void GdiEllipse(PixelView view, int x1, int y1, int x2, int y2, int penWidth,
                std::uint32_t penPixel, std::optional<std::uint32_t> brushPixel) {
    const Box box = OrderedBox(x1, y1, x2, y2);
    const int width = box.Width();
    const int height = box.Height();
    if (width == 0 || height == 0) {
        return;
    }
    if (width <= 2 || height <= 2) {
        NarrowEllipse(view, box, penWidth, penPixel);
        return;
    }
    if (brushPixel) {
        FillEllipticRegion(view, box.Left, box.Top, width, height, *brushPixel);
    }
    // The quadrant from the right going up, then mirrored left to right and top to bottom into
    // one closed outline, counter-clockwise from the right; a middle column or row, which an
    // odd size has, is taken once.
    const std::vector<Point> quadrant = QuadrantPoints(width, height);
    std::vector<Point> outline;
    for (const Point& q : quadrant) {
        outline.push_back({box.Left + width / 2 + q.X, box.Top + height - 1 - height / 2 - q.Y});
    }
    for (std::size_t i = outline.size() - (width % 2 != 0 ? 1 : 0); i-- > 0;) {
        outline.push_back({box.Left + box.Right - 1 - outline[i].X, outline[i].Y});
    }
    for (std::size_t i = outline.size() - (height % 2 != 0 ? 1 : 0); i-- > 0;) {
        outline.push_back({outline[i].X, box.Top + box.Bottom - 1 - outline[i].Y});
    }
    Stroke(view, std::move(outline), true, penWidth, penPixel);
}

void GdiArc(PixelView view, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
            int penWidth, std::uint32_t pixel) {
    const Box box = OrderedBox(x1, y1, x2, y2);
    const int width = box.Width();
    const int height = box.Height();
    if (width == 0 || height == 0) {
        return;
    }
    const std::vector<Point> quadrant = QuadrantPoints(width, height);
    const int n = static_cast<int>(quadrant.size());
    // The columns and rows the halves of the outline are mirrored about: for an even size the
    // right and left halves (lower and upper) each have a centre of their own.
    const int rightCentre = box.Left + width / 2;
    const int leftCentre = box.Right - 1 - width / 2;
    const int upperCentre = box.Bottom - 1 - height / 2;
    const int lowerCentre = box.Top + height / 2;

    // Where along the outline, counted counter-clockwise from the right in points (n a
    // quadrant), the ray from the centre towards (x, y) meets it: at the first point of the
    // ray's quadrant that is on the ray or past it. A point on the ray counts only in the two
    // right-hand quadrants.
    const auto meeting = [&](int x, int y) {
        const long long rx = x - rightCentre;
        const long long ry = lowerCentre - y; // upwards
        const long long ax = std::abs(rx);
        const long long ay = std::abs(ry);
        int i = 0;
        while (i < n && (rx >= 0 ? quadrant[i].X * ay > quadrant[i].Y * ax
                                 : quadrant[i].X * ay >= quadrant[i].Y * ax)) {
            ++i;
        }
        if (ry >= 0) {
            return rx >= 0 ? i : 2 * n - i;
        }
        return rx >= 0 ? 4 * n - i : 2 * n + i;
    };
    const int start = meeting(x3, y3);
    int end = meeting(x4, y4);
    if (end <= start) {
        end += 4 * n;
    }
    std::vector<Point> points;
    for (int i = start; i < end; ++i) {
        const int j = i % n;
        const Point& q = quadrant[j];
        const Point& back = quadrant[n - 1 - j]; // the quadrants that run from the top down
        switch ((i / n) % 4) {
        case 0:
            points.push_back({rightCentre + q.X, upperCentre - q.Y});
            break;
        case 1:
            points.push_back({leftCentre - back.X, upperCentre - back.Y});
            break;
        case 2:
            points.push_back({leftCentre - q.X, lowerCentre + q.Y});
            break;
        default:
            points.push_back({rightCentre + back.X, lowerCentre + back.Y});
            break;
        }
    }
    Stroke(view, std::move(points), false, penWidth, pixel);
}

} // namespace pokopon
