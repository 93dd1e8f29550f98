/*
 * Turns a stored address into a geocoding request or a map page, and reads the coordinates out of
 * the geocoding answer. RetornaCoordenadasEndereco builds the address text, encodes it, sends the
 * request and parses the reply. AbreMapaEndereco and AbreMapaCoordenadas build a path that abre
 * puts after the site's base address and opens. Brazilian addresses end with state abbreviation
 * and postal code, others with state name and country. The geocoding route turns standard
 * exceptions into an empty text; the map routes have no such catch.
 */
#include "shared/UnMapas.h"

#include "platform/db/Sql.h"
#include "platform/net/Http.h"
#include "shared/UnValorUnico.h"
#include "shared/UnWeb.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>


namespace {

struct Endereco {
    QString logradouro, numero, bairro, cidade, uf, estado, cep, pais;
    // Tells a missing address from one whose columns are all empty.
    bool achado = false;
};

// The joins are inner, so an address whose city, state or country row is missing reads as not
// found.
Endereco leEndereco(int id, platform::db::Database& conexao)
{
    const platform::db::Rows q = platform::db::firstRow(
        shared::defaultTransaction(conexao),
        QStringLiteral(" select cep.id_end_pessoa, cep.nm_logradouro, cep.ds_numero, cep.nm_bairro, tc.nm_cidade, "
                       "te.sg_estado, te.nm_estado, cep.no_cep, tp.nm_pais from cad_end_pessoa cep inner join tab_cidade "
                       "tc on (tc.id_cidade = cep.id_cidade) inner join tab_estado te on (te.sg_estado = tc.sg_estado) "
                       "inner join tab_pais tp on (tp.id_pais = te.id_pais) where cep.id_end_pessoa = :id"),
        {{"id", id}});
    Endereco e;
    if (q.eof())
        return e;
    e.achado = true;
    e.logradouro = q["nm_logradouro"].asString();
    e.numero = q["ds_numero"].asString();
    e.bairro = q["nm_bairro"].asString();
    e.cidade = q["nm_cidade"].asString();
    e.uf = q["sg_estado"].asString();
    e.estado = q["nm_estado"].asString();
    e.cep = q["no_cep"].asString();
    e.pais = q["nm_pais"].asString();
    return e;
}

// Case is ignored, so "Brasil" matches. An address that was not found has an empty country and
// counts as foreign.
bool brasil(const Endereco& e) { return e.pais.toUpper() == QLatin1String("BRASIL"); }

// Stored coordinates as SQL number text: "." dropped, "," made ".".
QString numeroSQL(const QString& texto)
{
    QString t = texto.trimmed();
    // The dots must go first; in the other order the new decimal point would be removed as well.
    // "1.234,5" becomes "1234.5" and "-23,5505" becomes "-23.5505".
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

QString abre(const QString& caminho)
{
    const QString site = shared::settingValue(QStringLiteral("Mapas/Site"));
    if (site.isEmpty())
        return {};
    const QString endereco = site + QStringLiteral("/maps/place/") + caminho;
    // Tolerant mode accepts the raw spaces and accents of street names. The text returned below
    // keeps them unencoded.
    shared::openDesktopUrl(QUrl(endereco, QUrl::TolerantMode));
    return endereco;
}

}  // namespace

QString RetornaEnderecoMapa(int idEndereco, platform::db::Database& conexao)
{
    const Endereco e = leEndereco(idEndereco, conexao);
    const QStringList partes = brasil(e) ? QStringList{e.logradouro, e.numero, e.bairro, e.cidade, e.uf, e.cep}
                                         : QStringList{e.logradouro, e.numero, e.bairro, e.cidade, e.estado, e.pais};
    // Without this test a missing address would give "+++++", which is not empty, and
    // RetornaCoordenadasEndereco would send it. Empty parts of a found address keep their
    // separator: "Rua A++Centro" when there is no number.
    return e.achado ? partes.join(QLatin1Char('+')) : QString();
}

QString CodificaURL(const QString& texto)
{
    // The encoded form is plain ASCII, so Latin-1 loses nothing: "ã" becomes "%C3%A3" and a space
    // "%20".
    return QString::fromLatin1(QUrl::toPercentEncoding(texto));
}

// Each quote switches between inside and outside a string, and whitespace is dropped only outside:
// {"a b" : 1} becomes {"a b":1}.
QString RemoveEspacosJSON(const QString& texto)
{
    QString r;
    bool dentro = false;
    for (const QChar c : texto) {
        if (c == QLatin1Char('"'))
            dentro = !dentro;
        if (dentro || c == QLatin1Char('"') || !c.isSpace())
            r += c;
    }
    return r;
}

// Walks results, geometry and location, and gives up with an empty text at the first level that is
// missing or of another type. Only the first result is used. lat -23.5505 and lng -46.6333 give
// "-23.5505;-46.6333".
QString CoordenadasDaResposta(const QByteArray& resposta)
{
    const QJsonDocument doc = QJsonDocument::fromJson(RemoveEspacosJSON(QString::fromUtf8(resposta)).toUtf8());
    if (!doc.isObject())
        return {};
    const QJsonArray resultados = doc.object().value(QStringLiteral("results")).toArray();
    if (resultados.isEmpty())
        return {};
    const QJsonValue geometria = resultados.first().toObject().value(QStringLiteral("geometry"));
    if (!geometria.isObject())
        return {};
    const QJsonValue local = geometria.toObject().value(QStringLiteral("location"));
    if (!local.isObject())
        return {};
    const QJsonValue lat = local.toObject().value(QStringLiteral("lat"));
    const QJsonValue lng = local.toObject().value(QStringLiteral("lng"));
    // Both must be JSON numbers; a coordinate sent as quoted text is refused.
    if (!lat.isDouble() || !lng.isDouble())
        return {};
    // Coordinates, no amount: the double of the answer, written in full.
    return QString::number(lat.toDouble(), 'g', 15) + QLatin1Char(';') + QString::number(lng.toDouble(), 'g', 15);
}

QString RetornaCoordenadasEndereco(int idEndereco, platform::db::Database& conexao)
{
    try {
        const QString base = shared::settingValue(QStringLiteral("Mapas/Geocodificacao"));
        const QString chave = shared::settingValue(QStringLiteral("Mapas/Chave"));
        // Checked before the address is read, so an installation without geocoding runs no query.
        if (base.isEmpty() || chave.isEmpty())
            return {};
        const QString texto = RetornaEnderecoMapa(idEndereco, conexao);
        if (texto.isEmpty())
            return {};
        const QString url = base + QStringLiteral("/maps/api/geocode/json?address=") + CodificaURL(texto)
                            + QStringLiteral("&key=") + CodificaURL(chave);
        const platform::net::HttpResult r = platform::net::httpGet(url, shared::webOptions());
        if (!r.completed || r.status != 200)
            return {};
        return CoordenadasDaResposta(r.body);
    } catch (const std::exception&) {
        // The caller sees the same empty text for a failure as for an address with no match.
        return {};
    }
}

QString AbreMapaCoordenadas(int idEndereco, platform::db::Database& conexao)
{
    const platform::db::Rows q = platform::db::firstRow(
        shared::defaultTransaction(conexao),
        QStringLiteral(" select cep.NO_LATITUDE_MAP, cep.NO_LONGITUDE_MAP, cep.VL_ZOOM_MAP from cad_end_pessoa "
                       "cep where cep.id_end_pessoa = :id"),
        {{"id", idEndereco}});
    if (q.eof())
        return abre(QStringLiteral("@,,z"));
    // Columns are read by position, so the select must keep latitude, longitude, zoom in that
    // order. "-23,55", "-46,63" and "15" give "@-23.55,-46.63,15z".
    return abre(QLatin1Char('@') + numeroSQL(q[0].asString()) + QLatin1Char(',')
                + numeroSQL(q[1].asString()) + QLatin1Char(',') + numeroSQL(q[2].asString())
                + QLatin1Char('z'));
}

QString AbreMapaEndereco(int idEndereco, platform::db::Database& conexao)
{
    const Endereco e = leEndereco(idEndereco, conexao);
    bool inteiro = false;
    // Only the success flag matters: " 120 " counts as a number, while "S/N" or "120A" is left out
    // of the text.
    e.numero.trimmed().toLongLong(&inteiro);
    const QString sep = brasil(e) ? QStringLiteral("+") : QStringLiteral(", ");
    QString texto = e.logradouro;
    if (inteiro)
        texto += sep + e.numero.trimmed();
    // The district is not used here. A Brazilian address reads "Rua A+10+Santos+SP+11000-000"; a
    // foreign one has ", " between its parts.
    if (brasil(e))
        texto += sep + e.cidade + sep + e.uf + sep + e.cep;
    else
        texto += sep + e.cidade + sep + e.estado + sep + e.pais;
    return abre(texto);
}
