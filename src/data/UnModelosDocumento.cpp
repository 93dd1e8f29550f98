#include "data/UnModelosDocumento.h"

#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"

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

}  // namespace data
