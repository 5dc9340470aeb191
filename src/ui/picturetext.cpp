// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picturetext.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

namespace ui {

QString pictureText(const QString& svgFile)
{
    QFile file(svgFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader svg(&file);
    QStringList lines;
    // Inside a <text> element: how deep, and whether it is the band's title.
    int depth = 0;
    bool title = false;
    while (!svg.atEnd()) {
        switch (svg.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depth > 0) {
                ++depth;
                // A line of its own where it has its own place.
                if (svg.attributes().hasAttribute(QStringLiteral("x")))
                    lines << QString();
            } else if (svg.name() == u"text") {
                depth = 1;
                title = svg.attributes().value(QStringLiteral("class")) == u"band-title";
                lines << QString();
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depth > 0)
                --depth;
            break;
        case QXmlStreamReader::Characters:
            if (depth > 0 && !title)
                lines.last() += svg.text();
            break;
        default:
            break;
        }
    }
    if (svg.hasError())
        return {};
    return lines.join(u' ').simplified();
}

} // namespace ui
