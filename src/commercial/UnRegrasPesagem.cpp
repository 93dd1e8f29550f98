#include "commercial/UnRegrasPesagem.h"
#include "platform/db/Campos.h"

#include "platform/core/Messages.h"
#include "shared/UnLog.h"
#include "shared/UnValoresNatureza.h"

#include <QDate>
#include <QTime>
#include <cstdlib>

using platform::db::DataSet;
using platform::ui::Icon;

namespace commercial {

namespace {

QTime horaPesagem()
{
    const QTime agora = QTime::currentTime();
    return QTime(agora.hour(), agora.minute(), agora.second());
}

void recusaPesagem(const char* texto) { platform::ui::refuse(QString::fromUtf8(texto), Icon::Error); }

void pesagemDepoisInserir(DataSet& ds)
{
    poe(ds, "ID_SITUACAO", 1);
    const int empresa = RetornaEmpresaPadrao();
    poe(ds, "ID_EMPRESA", empresa > 0 ? QVariant(empresa) : QVariant());
    poe(ds, "DT_ENTRADA", QDate::currentDate());
    poe(ds, "HR_ENTRADA", horaPesagem());
}

void pesagemAntesGravar(DataSet& ds)
{
    const int inicial = inteiro(ds, "VL_PESO_INICIAL");
    const int final_ = inteiro(ds, "VL_PESO_FINAL");
    const int desconto = inteiro(ds, "VL_PESO_DESCONTO");

    // The exit is stamped once the vehicle is weighed on its way out.
    if (final_ > 0) {
        if (nulo(ds, "DT_SAIDA"))
            poe(ds, "DT_SAIDA", QDate::currentDate());
        if (txt(ds, "HR_SAIDA").trimmed().isEmpty())
            poe(ds, "HR_SAIDA", horaPesagem());
    }

    const int situacao = inteiro(ds, "ID_SITUACAO");
    if (situacao != 5) {
        if (inicial == 0)
            poe(ds, "ID_SITUACAO", 1);
        else if (final_ == 0)
            poe(ds, "ID_SITUACAO", 2);
        else if (situacao != 4)
            poe(ds, "ID_SITUACAO", 3);
    }

    poe(ds, "VL_PESO_LIQUIDO", final_ > inicial ? final_ - inicial - desconto : inicial - final_ - desconto);

    if (inteiro(ds, "ID_OPERADOR") == 0)
        poe(ds, "ID_OPERADOR", shared::logUser());

    if (inteiro(ds, "ID_EMPRESA") == 0)
        recusaPesagem("Informe o Emitente");
    if (inteiro(ds, "ID_VEICULO") == 0)
        recusaPesagem("Informe a Placa do Veículo");
    if (txt(ds, "NM_CONDUTOR").trimmed().isEmpty())
        recusaPesagem("Informe o Motorista");
    if (inteiro(ds, "ID_TRANSPORTADORA") == 0)
        recusaPesagem("Informe a Transportadora");
    if (inteiro(ds, "ID_CLIENTE_FORNECEDOR") == 0)
        recusaPesagem("Informe o Cliente / Fornecedor");
    if (inteiro(ds, "ID_PRODUTO") == 0)
        recusaPesagem("Informe o Produto");
    if (nulo(ds, "DT_ENTRADA"))
        recusaPesagem("Informe a Data da Entrada");
    if (txt(ds, "HR_ENTRADA").trimmed().isEmpty())
        recusaPesagem("Informe a Hora da Entrada");

    if (!nulo(ds, "DT_SAIDA")) {
        const QDate entrada = ds.fieldByName(QStringLiteral("DT_ENTRADA")).asDate();
        const QDate saida = ds.fieldByName(QStringLiteral("DT_SAIDA")).asDate();
        if (entrada > saida)
            recusaPesagem("A data da Saída não pode ser anterior à da Entrada");
        if (!nulo(ds, "HR_SAIDA") && entrada == saida
            && ds.fieldByName(QStringLiteral("HR_ENTRADA")).asTime() > ds.fieldByName(QStringLiteral("HR_SAIDA")).asTime())
            recusaPesagem("A Hora da Saída não pode ser anterior à Hora da Entrada");
    }

    if (desconto > std::abs(final_ - inicial))
        recusaPesagem("O Desconto não pode ser maior que a diferença dos pesos inicial e final");

    GravaLogAlteracoes(44, ds);
}

void pesagemAntesExcluir(DataSet& ds)
{
    if (inteiro(ds, "NR_TICKET") > 0)
        recusaPesagem("Não permite a exclusão após a impressão do documento. Cancele o documento caso necessário.");
}

}  // namespace

void InstalaRegrasPesagem(TdmProdutos& dm)
{
    dm.IBQ_RegistroPesagem.AfterInsert = pesagemDepoisInserir;
    dm.IBQ_RegistroPesagem.BeforePost = pesagemAntesGravar;
    dm.IBQ_RegistroPesagem.BeforeDelete = pesagemAntesExcluir;
}

}  // namespace commercial
