#include "surfaces/monitors/edid_source.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Who made the monitor and what it is called, as its EDID's base block says.
struct EdidIdentity {
    QString pnpId;
    QString productCode; // "0x1234", as compositors name a monitor without a name of its own
    QString displayName;
};

EdidIdentity IdentityOf(const std::vector<std::uint8_t>& edid)
{
    EdidIdentity identity;
    if (edid.size() < 128)
        return identity;
    const int packed = edid[8] << 8 | edid[9];
    for (int shift : {10, 5, 0})
        identity.pnpId += QChar(u'A' - 1 + ((packed >> shift) & 0x1F));
    identity.productCode = QStringLiteral("0x%1").arg(edid[10] | edid[11] << 8, 4, 16, QLatin1Char('0')).toUpper();
    identity.productCode[1] = u'x';
    for (int descriptor = 54; descriptor < 126; descriptor += 18) {
        if (edid[descriptor] != 0 || edid[descriptor + 1] != 0 || edid[descriptor + 3] != 0xFC)
            continue;
        const auto* text = reinterpret_cast<const char*>(edid.data() + descriptor + 5);
        identity.displayName = QString::fromLatin1(text, 13).section(u'\n', 0, 0).trimmed();
    }
    return identity;
}

bool SameText(const QString& a, const QString& b)
{
    return !a.isEmpty() && a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Compositors name the maker by its PNP code or by the name the PNP list gives it ("Dell Inc."
// for DEL), and the model by the EDID's display name or, lacking one, its product code.
bool AgreesWith(const EdidIdentity& identity, const QString& make, const QString& model)
{
    const bool makeAgrees =
        SameText(make, identity.pnpId) || make.trimmed().startsWith(identity.pnpId, Qt::CaseInsensitive);
    const bool modelAgrees = SameText(model, identity.displayName) || SameText(model, identity.productCode);
    return makeAgrees && modelAgrees;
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
        if (!AgreesWith(IdentityOf(edid), make, model))
            continue;
        if (!agreeing.empty())
            return {};
        agreeing = std::move(edid);
    }
    return agreeing;
}
