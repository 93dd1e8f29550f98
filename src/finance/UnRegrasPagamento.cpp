#include "finance/UnRegrasPagamento.h"
#include "people/UnAppForcaVenda.h"
#include "people/UnAppForcaVendaRegistros.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "platform/db/Campos.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include <QCoreApplication>

#include <algorithm>

using platform::ui::refuse;

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;

namespace finance {

namespace {

TelaPlanosPagamento* g_telaPlanosPagamento = nullptr;

// Without the register open, nothing is shown or focused.
TelaPlanosPagamento& telaPlanosPagamento()
{
    static TelaPlanosPagamento semTela;
    return g_telaPlanosPagamento ? *g_telaPlanosPagamento : semTela;
}


QString prazo(int j) { return QStringLiteral("QT_PRAZO%1").arg(j); }

// A row the app knows may be deleted only once the app deleted it (4) or
// when it never received it (empty).
void exclusaoApp(DataSet& ds)
{
    const QString situacao = txt(ds, QStringLiteral("ST_SITUACAO_APP")).trimmed();
    if (!situacao.isEmpty() && situacao != QLatin1String("4"))
        refuse(QStringLiteral("Antes de excluir este registro faça a exclusão no APP"), Icon::Error);
}

// An edit that renames the row sends it to the app again.
void renomeadoApp(DataSet& ds, const QString& campo)
{
    if (ds.state() == DataSetState::Edit && ds.oldValue(campo).toString() != txt(ds, campo))
        poe(ds, "ST_SITUACAO_APP", QStringLiteral("3"));
}

void antesGravarPlano(DataSet& ds)
{
    const auto& parcelasCampo = ds.fieldByName(QStringLiteral("QT_PARCELAS"));
    const int parcelas = parcelasCampo.asInteger();
    const int limite = std::min(parcelas, 24);
    // The application's plain box, without the system's title.
    const QString simples = QCoreApplication::applicationName();
    for (int j = 1; j <= limite; ++j) {
        const auto& f = ds.fieldByName(prazo(j));
        if (f.isNull() || f.asInteger() < 0) {
            telaPlanosPagamento().focaCampo(QStringLiteral("dbDias%1").arg(j));
            refuse(QStringLiteral("O prazo da ") + QString::number(j) + QStringLiteral(" ª parcela deve ser maior ou igual a zero."),
                   Icon::None, simples);
        }
    }
    for (int j = 2; j <= limite; ++j) {
        if (ds.fieldByName(prazo(j)).asInteger() < ds.fieldByName(prazo(j - 1)).asInteger()) {
            telaPlanosPagamento().focaCampo(QStringLiteral("dbDias%1").arg(j));
            refuse(QStringLiteral("O prazo da ") + QString::number(j) + QStringLiteral("ª parcela não pode ser menor que a ")
                       + QString::number(j - 1) + QStringLiteral("ª parcela."),
                   Icon::None, simples);
        }
    }
    if (parcelasCampo.isNull() || parcelas < 1 || parcelas > 999) {
        telaPlanosPagamento().mostraPagina(0);
        telaPlanosPagamento().focaCampo(QStringLiteral("dbParcelas"));
        refuse(QStringLiteral("Quantidade de Parcelas deve ser entre 1 e 999"), Icon::Warning);
    }
    if (ds.fieldByName(QStringLiteral("ID_FORMA_PAGTO_NFE")).isNull()) {
        const bool aVista = parcelas == 1 && ds.fieldByName(prazo(1)).asInteger() == 0;
        poe(ds, "ID_FORMA_PAGTO_NFE", aVista ? 0 : 1);
    }
    // The advance is compared exactly, to the cent.
    const auto& credito = ds.fieldByName(QStringLiteral("PO_CREDITO_FAT"));
    if (!credito.isNull()) {
        const platform::Decimal po = credito.asDecimal();
        if (po < platform::Decimal(0) || po > platform::Decimal(100)) {
            telaPlanosPagamento().mostraPagina(1);
            telaPlanosPagamento().focaCampo(QStringLiteral("DBEdit2"));
            refuse(QStringLiteral("O valor da antecipação deve estar entre 0 e 100 %"), Icon::Warning);
        }
    }
    renomeadoApp(ds, QStringLiteral("NM_PLANO_PAGTO"));
}

}  // namespace

void setTelaPlanosPagamento(TelaPlanosPagamento* tela) { g_telaPlanosPagamento = tela; }

std::optional<int> SugestaoPrazoPlano(int k, int parcelas, const std::array<int, 25>& dias)
{
    if (k == 1)
        return parcelas >= 3 ? std::optional<int>(dias[1]) : std::nullopt;
    if (k == 2 || (k >= 3 && k <= 23 && parcelas > k))
        return 2 * dias[std::size_t(k)] - dias[std::size_t(k - 1)];
    return std::nullopt;
}

QString NotaPlanoAcima24Parcelas(int parcelas, int dia23, int dia24)
{
    if (parcelas <= 24 || dia23 <= 0 || dia24 <= 0)
        return {};
    return QStringLiteral("A partir da 25ª parcela o intervalo entre as parcelas será de ") + QString::number(dia24 - dia23)
        + QStringLiteral(" dias,") + QStringLiteral(" equivalente à diferença entre as parcelas 23 e 24.");
}

namespace {

struct PlanoApp {
    QString usoVendedor, idApp, nome, situacao;
};

PlanoApp lePlanoApp(int idPlano)
{
    platform::db::Rows r = platform::db::open(shared::mainConnection().IBT_Gen,
                                              QStringLiteral("select st_uso_vendedor, id_app_forca_venda, nm_plano_pagto,"
                                                             " st_situacao_app from tab_plano_pagto where id_plano_pagto = :id"),
                                              {{QStringLiteral("id"), idPlano}});
    if (r.eof())
        return {};
    return {r[0].asString().trimmed(), r[1].asString().trimmed(), r[2].asString().trimmed(), r[3].asString().trimmed()};
}

}  // namespace

void AtualizaPlanoPagamentoApp(int idPlano)
{
    people::VerificaAppForcaVendaHabilitado();
    const PlanoApp p = lePlanoApp(idPlano);
    if (p.usoVendedor != QLatin1String("S"))
        refuse(QStringLiteral("Este plano de pagamento não está disponível para venda"), Icon::Error);
    if (!p.idApp.isEmpty())
        people::AlteraPlanoPagamentoAppForcaVenda(idPlano, p.idApp, p.nome);
    else
        people::IncluiPlanoPagamentoAppForcaVenda(idPlano, p.nome);
}

void ExcluiPlanoPagamentoApp(int idPlano)
{
    people::VerificaAppForcaVendaHabilitado();
    const PlanoApp p = lePlanoApp(idPlano);
    if (p.situacao.isEmpty())
        refuse(QStringLiteral("Este registro não foi cadastrado no APP"), Icon::Error);
    if (p.situacao == QLatin1String("4"))
        refuse(QStringLiteral("Este registro já foi excluído no APP"), Icon::Error);
    if (!p.idApp.isEmpty())
        people::ExcluiPlanoPagamentoAppForcaVenda(idPlano, p.idApp);
}

namespace {

struct FormaApp {
    QString usoVendedor, idApp, nome, situacao;
};

FormaApp leFormaApp(int idForma)
{
    platform::db::Rows r = platform::db::open(shared::mainConnection().IBT_Gen,
                                              QStringLiteral("select st_uso_vendedor, id_app_forca_venda, ds_tp_pagto,"
                                                             " st_situacao_app from fix_tp_pagto where id_tp_pagto = :id"),
                                              {{QStringLiteral("id"), idForma}});
    if (r.eof())
        return {};
    return {r[0].asString().trimmed(), r[1].asString().trimmed(), r[2].asString().trimmed(), r[3].asString().trimmed()};
}

}  // namespace

void AtualizaFormaPagamentoApp(int idForma)
{
    people::VerificaAppForcaVendaHabilitado();
    const FormaApp f = leFormaApp(idForma);
    if (f.usoVendedor != QLatin1String("S"))
        refuse(QStringLiteral("Esta forma de pagamento não está disponível para venda"), Icon::Error);
    if (!f.idApp.isEmpty())
        people::AlteraFormaPagamentoAppForcaVenda(idForma, f.idApp, f.nome);
    else
        people::IncluiFormaPagamentoAppForcaVenda(idForma, f.nome);
}

void ExcluiFormaPagamentoApp(int idForma)
{
    people::VerificaAppForcaVendaHabilitado();
    const FormaApp f = leFormaApp(idForma);
    if (f.situacao.isEmpty())
        refuse(QStringLiteral("Este registro não foi cadastrado no APP"), Icon::Error);
    if (f.situacao == QLatin1String("4"))
        refuse(QStringLiteral("Este registro já foi excluído no APP"), Icon::Error);
    if (!f.idApp.isEmpty())
        people::ExcluiFormaPagamentoAppForcaVenda(idForma, f.idApp);
}

QString TextoGravaDataExtrato(int id)
{
    switch (id) {
    case 1: return QStringLiteral("1.Não preencher");
    case 2: return QStringLiteral("2.Igual à data da baixa");
    case 3: return QStringLiteral("3.Usar Floating da C/C");
    default: return {};
    }
}

void InstalaRegrasPagamento(TDmDezeridi& dm)
{
    dm.IBQ_PlanoPagamento.AfterInsert = [](DataSet& ds) {
        poe(ds, "ST_FRETE_ANTECIPADO", QStringLiteral("N"));
        poe(ds, "ST_USO_VENDEDOR", QStringLiteral("S"));
        poe(ds, "ST_USO_PDV", QStringLiteral("N"));
        poe(ds, "ST_IMPOSTO_ANTEC", QStringLiteral("N"));
        poe(ds, "QT_PRAZO1", 0);
        poe(ds, "ST_MESMO_DIA", QStringLiteral("N"));
        poe(ds, "ST_ESTORNA_COMISSAO", QStringLiteral("N"));
        poe(ds, "ID_CALC_VENCTO1", 1);
        poe(ds, "QT_DIAS_ESTORNA_COMISSAO", 4);
        poe(ds, "ST_CALC_VALOR1", QStringLiteral("N"));
    };
    dm.IBQ_PlanoPagamento.BeforePost = antesGravarPlano;
    dm.IBQ_PlanoPagamento.BeforeDelete = exclusaoApp;
    dm.IBQ_PlanoPagamento.AfterScroll = [](DataSet&) { telaPlanosPagamento().PInfoAcimade25parcela(); };

    dm.IBQ_FormaPagamento.AfterInsert = [](DataSet& ds) {
        poe(ds, "ST_USO_PDV", QStringLiteral("N"));
        poe(ds, "ST_USO_VENDEDOR", QStringLiteral("S"));
        poe(ds, "ST_BLOQUEIO_COMERCIAL", QStringLiteral("N"));
        poe(ds, "ST_MOSTRA_DUP_NA_NF", QStringLiteral("S"));
        poe(ds, "ST_ENVIAR_EMAIL_AVISO_VENCTO", QStringLiteral("N"));
        poe(ds, "ST_PAGTO_GARANTIDO", QStringLiteral("N"));
        poe(ds, "ID_GRAVA_DT_EXTRATO", 2);
    };
    dm.IBQ_FormaPagamento.BeforePost = [](DataSet& ds) { renomeadoApp(ds, QStringLiteral("DS_TP_PAGTO")); };
    dm.IBQ_FormaPagamento.BeforeDelete = exclusaoApp;
    dm.IBQ_FormaPagamento.OnCalcFields = [](DataSet& ds) {
        const auto& f = ds.fieldByName(QStringLiteral("ID_GRAVA_DT_EXTRATO"));
        poe(ds, "calcGravaDataExtrato", f.isNull() ? QString() : TextoGravaDataExtrato(f.asInteger()));
    };
}

}  // namespace finance
