/*
 * Finds a connector's EDID by scanning a sysfs root for that connector's directory on any card. A
 * single non-empty EDID is taken as it is, without looking at make or model. Those are compared
 * only when several cards have a connector of that name, and then exactly one EDID must agree, or
 * the result is empty.
 */
#include "surfaces/monitors/edid_source.h"

#include "surfaces/monitors/edid.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace {

bool SameText(const QString& a, const std::string& b)
{
    // An empty text matches nothing, so a make or model missing on both sides does not count as
    // agreement.
    return !a.trimmed().isEmpty() &&
           a.trimmed().compare(QString::fromLatin1(b.c_str()).trimmed(), Qt::CaseInsensitive) == 0;
}

// Compositors name the maker by its PNP code or by the name the PNP list gives it, and the model by the EDID's display
// name or, lacking one, its product code in hex.
bool AgreesWith(const std::vector<std::uint8_t>& edid, const QString& make, const QString& model)
{
    const EdidResult read = ReadEdid(edid);
    if (!read.info)
        return false;
    const EdidInfo& info = *read.info;
    char productCode[8];
    // The mask keeps the code to four hex digits, so the text and its terminator take 7 of the 8
    // bytes.
    std::snprintf(productCode, sizeof productCode, "0x%04X", info.productCode & 0xFFFF);
    return (SameText(make, info.pnpId) || SameText(make, info.manufacturer)) &&
           (SameText(model, info.displayName) || SameText(model, productCode));
}

std::vector<std::uint8_t> ReadEdidFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(kMaxEdidBytes);
    return {bytes.begin(), bytes.end()};
}

} // namespace

std::vector<std::uint8_t> SysfsConnectorEdid(const QString& connectorName, const QString& make, const QString& model,
                                             const QString& sysfsRoot)
{
    if (connectorName.isEmpty())
        return {};
    // Escaped and anchored at both ends: DP-1 matches card0-DP-1, but neither card0-DP-10 nor
    // card0-eDP-1.
    const QRegularExpression entry(QStringLiteral("^card\\d+-") + QRegularExpression::escape(connectorName) + u'$');
    std::vector<std::vector<std::uint8_t>> found;
    const QDir root(sysfsRoot);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name))
        if (entry.match(name).hasMatch())
            if (auto edid = ReadEdidFile(root.filePath(name + QStringLiteral("/edid"))); !edid.empty())
                found.push_back(std::move(edid));
    if (found.size() == 1)
        return found.front();
    std::vector<std::uint8_t> agreeing;
    for (auto& edid : found) {
        if (!AgreesWith(edid, make, model))
            continue;
        // Two monitors of one model on two cards both agree; nothing here tells them apart, so
        // neither is returned.
        if (!agreeing.empty())
            return {};
        agreeing = std::move(edid);
    }
    return agreeing;
}
