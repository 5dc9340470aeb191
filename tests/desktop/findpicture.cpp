// SPDX-License-Identifier: GPL-3.0-or-later
// findpicture SHOT PICTURE: whether PICTURE appears unscaled somewhere in the screenshot SHOT.
// Prints the place and exits 0 when at least 98 % of its pixels match there, since the windows
// draw captions and buttons over their pictures; exits 1 when it is nowhere.

#include <QImage>

#include <cstdio>

namespace {

bool samplesMatch(const QImage& shot, const QImage& picture, int left, int top)
{
    int misses = 0;
    for (int j = 1; j < 8; ++j)
        for (int i = 1; i < 8; ++i) {
            const int x = picture.width() * i / 8;
            const int y = picture.height() * j / 8;
            misses += shot.pixel(left + x, top + y) != picture.pixel(x, y);
            if (misses > 2)
                return false;
        }
    return true;
}

double matching(const QImage& shot, const QImage& picture, int left, int top)
{
    long equal = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            equal += shot.pixel(left + x, top + y) == picture.pixel(x, y);
    return double(equal) / (double(picture.width()) * picture.height());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: findpicture SHOT PICTURE\n");
        return 2;
    }
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage picture = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull() || picture.isNull()) {
        std::fprintf(stderr, "findpicture: cannot read %s\n", shot.isNull() ? argv[1] : argv[2]);
        return 2;
    }
    for (int top = 0; top + picture.height() <= shot.height(); ++top)
        for (int left = 0; left + picture.width() <= shot.width(); ++left)
            if (samplesMatch(shot, picture, left, top) && matching(shot, picture, left, top) >= 0.98) {
                std::printf("%s at %d,%d\n", argv[2], left, top);
                return 0;
            }
    std::printf("%s is not in %s\n", argv[2], argv[1]);
    return 1;
}
