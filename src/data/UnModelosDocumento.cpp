#include "data/UnModelosDocumento.h"

#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::db::DataSet;
using platform::db::DataSetState;

namespace data {

QString NomeTipoImpressora(const QString& tpImpressora)
{
    if (tpImpressora == QLatin1String("M"))
        return QStringLiteral("Matricial");
    if (tpImpressora == QLatin1String("L"))
        return QStringLiteral("Laser / DeskJet");
    return QString();
}

CaixaImpressora CaixaParametrosImpressora(const QString& tpImpressora)
{
    if (tpImpressora == QLatin1String("M"))
        return CaixaImpressora::Matricial;
    if (tpImpressora == QLatin1String("L"))
        return CaixaImpressora::Laser;
    return CaixaImpressora::Nenhuma;
}

namespace {

FilasImpressao* g_filas = nullptr;

void garanteEdicao(DataSet& ds)
{
    if (ds.state() != DataSetState::Edit && ds.state() != DataSetState::Insert)
        ds.edit();
}

}  // namespace

FilasImpressao* filasImpressao() { return g_filas; }
void setFilasImpressao(FilasImpressao* filas) { g_filas = filas; }

bool SelecionaImpressoraModelo(DataSet& modelos, FilasImpressao& filas)
{
    const auto escolhida = filas.escolheImpressora(modelos.fieldByName(QStringLiteral("NM_IMPRESSORA")).asString());
    if (!escolhida)
        return false;
    garanteEdicao(modelos);
    modelos.setFieldValue(QStringLiteral("NM_IMPRESSORA"), *escolhida);
    return true;
}

void AvancaValorModelo(DataSet& modelos, const QString& campo, int passo)
{
    garanteEdicao(modelos);
    const int atual = modelos.fieldByName(campo).asInteger();
    modelos.setFieldValue(campo, atual + passo);
}

std::optional<QByteArray> BytesCodigoControle(const QString& codigo)
{
    QByteArray bytes;
    const QStringList partes = codigo.trimmed().split(QLatin1Char(';'));
    for (int i = 0; i < partes.size(); ++i) {
        const QString parte = partes[i].trimmed();
        if (parte.isEmpty()) {
            // Only the empty text after the closing ";" is allowed.
            if (i == partes.size() - 1)
                continue;
            return std::nullopt;
        }
        bool ok = false;
        const int valor = parte.toInt(&ok, 10);
        if (!ok || valor < 0 || valor > 255)
            return std::nullopt;
        bytes.append(char(valor));
    }
    return bytes;
}

const QStringList& ColunasCodigoControle()
{
    static const QStringList colunas = {
        QStringLiteral("CD_RESET"),        QStringLiteral("CD_10CPI"),       QStringLiteral("CD_12CPI"),
        QStringLiteral("CD_15CPI"),        QStringLiteral("CD_17CPI"),       QStringLiteral("CD_20CPI"),
        QStringLiteral("CD_EXPANDIDO"),    QStringLiteral("CD_DESEXPANDIDO"), QStringLiteral("CD_ENFANTIZADO"),
        QStringLiteral("CD_DESENFANTIZADO"), QStringLiteral("CD_NEGRITO"),   QStringLiteral("CD_DESNEGRITO"),
        QStringLiteral("CD_8LPI"),         QStringLiteral("CD_6LPI")};
    return colunas;
}

QByteArray CodigoControleImpressora(int idImpressora, const QString& coluna)
{
    const QString nome = coluna.trimmed().toUpper();
    if (!ColunasCodigoControle().contains(nome))
        return QByteArray();
    // The column is one of the fixed list above; the key goes as a parameter.
    const std::optional<QString> codigo = platform::db::scalar<QString>(
        shared::mainConnection().IBTransaction,
        QStringLiteral("select %1 from fix_impressora where id_impressora = :id").arg(nome), {{"id", idImpressora}});
    if (!codigo)
        return QByteArray();
    return BytesCodigoControle(*codigo).value_or(QByteArray());
}

}  // namespace data
