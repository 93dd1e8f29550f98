#include "people/UnProximoCodigoPessoa.h"

#include "platform/db/Sql.h"
#include "shared/UnTexto.h"

namespace people {

namespace {

constexpr int kTamanhoCodigo = 15;
constexpr int kLarguraInicial = 5;  // the first code is "00001"

// The digits after the prefix, when the code is the prefix followed by
// digits alone; empty otherwise.
QString digitosAposPrefixo(const QString& codigo, const QString& prefixo)
{
    if (!codigo.startsWith(prefixo) || codigo.size() == prefixo.size())
        return {};
    const QString resto = codigo.mid(prefixo.size());
    for (QChar c : resto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    return resto;
}

}  // namespace

QString ProximoCodigoPessoa(const QString& prefixo, const QStringList& codigosEmUso)
{
    const QString p = prefixo.trimmed().toUpper();
    qulonglong maior = 0;
    int largura = kLarguraInicial;
    bool algum = false;
    for (const QString& bruto : codigosEmUso) {
        const QString codigo = bruto.trimmed();
        const QString digitos = digitosAposPrefixo(codigo, p);
        // More digits than any code can hold cannot be a code of this shape.
        if (digitos.isEmpty() || digitos.size() > kTamanhoCodigo)
            continue;
        const qulonglong n = digitos.toULongLong();
        // Of equal numbers ("7" and "007") the wider width is kept, so the
        // proposal is never narrower than a code already numbered that far.
        if (!algum || n > maior || (n == maior && digitos.size() > largura)) {
            maior = n;
            largura = int(digitos.size());
            algum = true;
        }
    }
    // The largest of the shape plus one is above every code of the shape,
    // so it is never a code in use.
    const qulonglong proximo = algum ? maior + 1 : 1;
    const QString codigo = p + QString::number(proximo).rightJustified(largura, QLatin1Char('0'));
    return codigo.size() > kTamanhoCodigo ? QString() : codigo;
}

QString PadraoComecaCom(const QString& texto) { return EscapaLike(texto) + QLatin1Char('%'); }

QString GeraCodigoPessoa(const QString& prefixo, platform::db::Database& conexao)
{
    const QString p = prefixo.trimmed().toUpper();
    QString sql = QStringLiteral(" select cd_pessoa from cad_pessoa where cd_pessoa is not null");
    platform::db::Params valores;
    if (!p.isEmpty()) {
        sql = QStringLiteral(" select cd_pessoa from cad_pessoa where cd_pessoa like :prefixo escape '\\'");
        valores = {{QStringLiteral("prefixo"), PadraoComecaCom(p)}};
    }
    QStringList codigos;
    for (platform::db::Rows r = platform::db::stream(*conexao.defaultTransaction(), sql, valores); !r.eof(); r.next())
        codigos << r[0].asString();
    return ProximoCodigoPessoa(p, codigos);
}

}  // namespace people
