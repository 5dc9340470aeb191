// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <string>

inline std::string repoPath(const std::string& relative)
{
    return std::string(TIVELMAR_ROOT) + "/" + relative;
}

inline QImage loadArgb(const std::string& path)
{
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
}
