#include "data/UnRegrasNumeracao.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/UnNumDocumento.h"

#include <QDate>
#include <QDateTime>

using platform::db::DataSet;

namespace data {

namespace {

void numeracaoDepoisInserir(DataSet& ds)
{
    const int empresa = shell::EmpresaPadraoNumDocumento();
    if (empresa != 0)
        poe(ds, "ID_EMPRESA", empresa);
}

// Documents of kind 8 are numbered without a series.
void numeracaoAntesGravar(DataSet& ds)
{
    const QString serie = txt(ds, "DS_SERIE_NF");
    const QString gravada = shell::SerieAoGravar(inteiro(ds, "ID_MODELO_DOC"), serie);
    if (gravada != serie)
        poe(ds, "DS_SERIE_NF", gravada.isEmpty() ? QVariant() : QVariant(gravada));
}

void inutilizacaoDepoisInserir(DataSet& ds)
{
    const platform::db::Rows p =
        platform::db::firstRow(shared::mainConnection().IBTransaction,
                               QStringLiteral("select ID_EMPRESA, ID_AMBIENTE_NFE from TAB_PARAMETRO where ID_PARAMETRO = 1"));
    if (!p.eof()) {
        poe(ds, "ID_EMPRESA", p[0].value());
        poe(ds, "ID_AMBIENTE_NFE", p[1].value());
    }
    poe(ds, "DT_INUTIL", shared::hoje());
    poe(ds, "DS_MOTIVO_INUTIL", MotivoInutilizacaoPadrao());
    poe(ds, "ID_LOG_INC", shared::logUser());
    poe(ds, "DH_LOG_INC", shared::agoraEmpresa());
}

void inutilizacaoAntesGravar(DataSet& ds)
{
    poe(ds, "ID_LOG_ALT", shared::logUser());
    poe(ds, "DH_LOG_ALT", shared::agoraEmpresa());
    if (inteiro(ds, "NO_NFE_FINAL") == 0)
        poe(ds, "NO_NFE_FINAL", ds.fieldByName(QStringLiteral("NO_NFE_INICIAL")).value());
    if (inteiro(ds, "NO_NFE_INICIAL") == 0)
        platform::ui::refuse(QStringLiteral("Informe o número inicial"));
    if (inteiro(ds, "NO_NFE_FINAL") < inteiro(ds, "NO_NFE_INICIAL"))
        platform::ui::refuse(QStringLiteral("O número final não pode ser menor que o número inicial"));
}

void inutilizacaoAntesExcluir(DataSet& ds)
{
    if (!InutilizacaoExcluivel(txt(ds, "CD_IDENTIFICADOR"), ds.fieldByName(QStringLiteral("CD_RESPOSTA")).value()))
        platform::ui::refuse(QStringLiteral("A exclusão é permitida apenas quando a situação for NOVA ou REJEITADA."));
}

}  // namespace

QString MotivoInutilizacaoPadrao() { return QStringLiteral("Ocorreu uma falha no sistema que pulou a sequencia de numeracao"); }

bool InutilizacaoExcluivel(const QString& identificador, const QVariant& resposta)
{
    if (identificador.trimmed().isEmpty())
        return true;
    const int codigo = resposta.isNull() ? 0 : resposta.toInt();
    return codigo != 0 && codigo != 102;
}

void InstalaRegrasNumeracao(TDmDezeridi& dm)
{
    dm.IBQ_Num_Documento.AfterInsert = numeracaoDepoisInserir;
    dm.IBQ_Num_Documento.BeforePost = numeracaoAntesGravar;
    dm.IBQ_InutilizacaoNumeracaoNfe.AfterInsert = inutilizacaoDepoisInserir;
    dm.IBQ_InutilizacaoNumeracaoNfe.BeforePost = inutilizacaoAntesGravar;
    dm.IBQ_InutilizacaoNumeracaoNfe.BeforeDelete = inutilizacaoAntesExcluir;
}

}  // namespace data
