#include "data/UnDmFinanceiro.h"
#include "shared/UnDatas.h"
#include "finance/UnCotacaoMoeda.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::ui::Script;
using testsupport::dec;

namespace {

// Own company 7 in the parameters. Motives: 1 payment, 2 receipt transfer,
// 3 receipt without transfer, 4 receipt transfer of the same holder, 5
// payment transfer.
class CadastrosFinanceiros : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("update TAB_PARAMETRO set ID_EMPRESA = 7"),
            QStringLiteral("delete from TAB_MOTIVO_FINANC"),
            QStringLiteral("delete from MOV_COTACAO_MOEDA"),
            QStringLiteral("delete from CAD_CHEQUE"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                           " CT_TRANSFERENCIA, CT_TRANSFERENCIA_MESMO_TITULAR) values (1, 'PAGTO', 1, 1, 'N', 'N')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                           " CT_TRANSFERENCIA, CT_TRANSFERENCIA_MESMO_TITULAR) values (2, 'TRANSF REC', 1, 2, 'S', 'N')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                           " CT_TRANSFERENCIA, CT_TRANSFERENCIA_MESMO_TITULAR) values (3, 'RECEB', 1, 2, 'N', 'N')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                           " CT_TRANSFERENCIA, CT_TRANSFERENCIA_MESMO_TITULAR) values (4, 'TRANSF TIT REC', 1, 2, 'S', 'S')"),
            QStringLiteral("insert into MOV_COTACAO_MOEDA (ID_COTACAO_MOEDA, ID_MOEDA, DT_COTACAO_MOEDA, VL_COTACAO_MOEDA)"
                           " values (1, 1, '2026-01-02', 5.1234)"),
        });
        shared::mainConnection().IBTransaction.commit();
        Script::install();
        dm = std::make_unique<TdmFinanceiro>();
        finance::InstalaRegrasCadastrosFinanceiros(*dm);
        for (DataSet* ds : {&dm->IBQ_CadastroCheque, &dm->IBQ_MotivoFinanceiro, &dm->IBQ_GruposMotivo, &dm->IBQ_CAD_MOTIVO_CONTABIL,
                            &dm->IBQ_CadastroCotacaoMoedaEstrangeira, &dm->IBQ_FaturaPrevisto, &dm->IBQ_PrazoFaturamento,
                            &dm->IBQ_ConsultarPrevisaoVenda, &dm->IBQ_Situacao_Cobranca, &dm->IBQ_tp_Rateio}) {
            ds->open();
            ds->fetchAll();
        }
    }
    void TearDown() override
    {
        finance::setTelasCadastrosFinanceiros(nullptr);
        dm.reset();
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    static void poe(DataSet& ds, const char* campo, const QVariant& v) { ds.setFieldValue(QString::fromLatin1(campo), v); }
    static QString campo(const DataSet& ds, const char* nome) { return ds.fieldByName(QString::fromLatin1(nome)).asString(); }
    static QStringList grava(DataSet& ds)
    {
        Script::clearShown();
        QStringList r;
        bool recusado = false;
        try {
            ds.post();
        } catch (const platform::SilentAbort&) {
            recusado = true;
        }
        for (const auto& m : Script::shown())
            r << m.text;
        if (recusado)
            r << QStringLiteral("recusado");
        return r;
    }

    std::unique_ptr<TdmFinanceiro> dm;
};

TEST_F(CadastrosFinanceiros, ChequePrecisaDeRecebimentoOuEntrega)
{
    auto& c = dm->IBQ_CadastroCheque;
    c.insert();
    EXPECT_EQ(c.fieldByName(QStringLiteral("DT_EMISSAO")).asDate(), shared::hoje());
    EXPECT_EQ(c.fieldByName(QStringLiteral("DT_VENCIMENTO")).asDate(), shared::hoje());
    EXPECT_EQ(c.fieldByName(QStringLiteral("VL_CHEQUE")).asDecimal(), dec("0"));
    EXPECT_EQ(campo(c, "ID_EMPRESA"), QStringLiteral("7"));
    poe(c, "ID_CHEQUE", 1);
    poe(c, "CD_BANCO", 1);
    poe(c, "CD_AGENCIA", QStringLiteral("1234"));
    poe(c, "CD_CONTA", QStringLiteral("99"));
    poe(c, "NR_CHEQUE", 850);
    poe(c, "NM_EMITENTE", QStringLiteral("EMITENTE"));
    poe(c, "VL_CHEQUE", QVariant::fromValue(dec("150.75")));
    EXPECT_EQ(grava(c), (QStringList{QStringLiteral("É necessário selecionar a Data de Recebimento ou a Data de Entrega"),
                                     QStringLiteral("recusado")}));
    EXPECT_EQ(Script::shown().front().title, QStringLiteral("Aviso do sistema"));
    for (const char* data : {"DT_RECEBIMENTO", "DT_ENTREGA"}) {
        poe(c, "DT_RECEBIMENTO", QVariant());
        poe(c, "DT_ENTREGA", QVariant());
        poe(c, data, QDate(2026, 3, 2));
        EXPECT_EQ(grava(c), QStringList()) << data;
        c.edit();
    }
    c.post();
    c.applyUpdates();
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select cast(VL_CHEQUE * 100 as integer) from CAD_CHEQUE")),
              QStringLiteral("15075"));
}

TEST_F(CadastrosFinanceiros, MotivoDeTransferenciaEmPares)
{
    auto& m = dm->IBQ_MotivoFinanceiro;
    m.insert();
    EXPECT_EQ(campo(m, "ST_USO_VENDEDOR") + campo(m, "ST_CATEGORIA_LIBERADO") + campo(m, "ST_DOC_DUPLICADO") + campo(m, "ST_EXPORTA_CONTAB")
                  + campo(m, "ST_EXIGIR_OPERACAO_VINCULADA") + campo(m, "ST_MOSTRAR_FECHAMENTO_FINANC") + campo(m, "CT_TRANSFERENCIA")
                  + campo(m, "CT_TRANSFERENCIA_MESMO_TITULAR"),
              QStringLiteral("NNNNNNNN"));
    EXPECT_EQ(campo(m, "ID_TP_MOV_FINANC"), QStringLiteral("1"));
    EXPECT_EQ(m.fieldByName(QStringLiteral("PO_DESPESAS_CAMBIAIS")).asDecimal(), dec("0"));
    poe(m, "ID_MOTIVO_FINANC", 5);
    poe(m, "DS_MOTIVO_FINANC", QStringLiteral("TRANSF PAG"));
    poe(m, "ID_GRUPO_MOTIVO", 1);

    const QString recusado = QStringLiteral("recusado");
    struct Caso {
        const char* transf;
        const char* mesmoTitular;
        int tipo, sugerido;
        QStringList esperado;
    } casos[] = {
        {"S", "N", 5, 0, {QStringLiteral("A opção de Transferência Financeira permite apenas os tipos de movimento Pagamento e Recebimento"), recusado}},
        {"S", "N", 1, 0, {QStringLiteral("A opção de Pagamento por Transferência Financeira exige que seja informada a sugestão para o Motivo do Movimento"), recusado}},
        {"S", "N", 1, 1, {QStringLiteral("A opção de Pagamento por Transferência Financeira exige que a sugestão para o Motivo do Movimento seja do tipo Recebimento"), recusado}},
        {"S", "N", 1, 3, {QStringLiteral("A opção de Pagamento por Transferência Financeira exige que a sugestão para o Motivo do Movimento também seja do tipo Transferência Financeira"), recusado}},
        {"S", "N", 2, 3, {QStringLiteral("A opção de Recebimento por Transferência Financeira não permite que seja informada a sugestão para o Motivo do Movimento"), recusado}},
        {"N", "S", 1, 2, {QStringLiteral("A opção de Pagamento por Transferência de mesma titularidade exige que a sugestão para Motivo do Movimento também seja do tipo Transferência de mesma titularidade."), recusado}},
        {"S", "S", 1, 4, {}},
        {"S", "N", 1, 2, {}},
        {"S", "N", 2, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1%2 %3 %4").arg(QLatin1String(c.transf), QLatin1String(c.mesmoTitular)).arg(c.tipo).arg(c.sugerido).toStdString());
        if (m.state() == platform::db::DataSetState::Browse)
            m.edit();
        poe(m, "CT_TRANSFERENCIA", QString::fromLatin1(c.transf));
        poe(m, "CT_TRANSFERENCIA_MESMO_TITULAR", QString::fromLatin1(c.mesmoTitular));
        poe(m, "ID_TP_MOV_FINANC", c.tipo);
        poe(m, "ID_MOTIVO_MOVIMENTO_DUP", c.sugerido);
        EXPECT_EQ(grava(m), c.esperado);
        if (!c.esperado.isEmpty())
            EXPECT_NE(m.state(), platform::db::DataSetState::Browse);
    }

    // A motive's accounting account belongs to the motive the register shows.
    auto& g = dm->IBQ_GruposMotivo;
    g.insert();
    EXPECT_EQ(campo(g, "CD_GRUPO_CONTABIL"), QStringLiteral("R"));
    g.cancel();
    auto& a = dm->IBQ_CAD_MOTIVO_CONTABIL;
    a.insert();
    poe(a, "ID_MOTIVO_CONTABIL", 1);
    poe(a, "ID_EMPRESA", 7);
    poe(a, "CD_CONTA_CONTABIL", QStringLiteral("1.1.01"));
    EXPECT_EQ(grava(a), QStringList());
    EXPECT_EQ(campo(a, "ID_MOTIVO_FINANC"), QStringLiteral("5"));
}

TEST_F(CadastrosFinanceiros, CotacoesNaoSeEditamNemVemDoFuturo)
{
    auto& q = dm->IBQ_CadastroCotacaoMoedaEstrangeira;
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("VL_COTACAO_MOEDA")).asDecimal(), dec("5.1234"));
    q.edit();
    poe(q, "VL_COTACAO_MOEDA", QVariant::fromValue(dec("6")));
    EXPECT_EQ(grava(q), (QStringList{QStringLiteral("Não é permitido editar o registro. Inclua um novo caso necessário!"), QStringLiteral("recusado")}));
    EXPECT_EQ(q.state(), platform::db::DataSetState::Browse);
    EXPECT_EQ(q.fieldByName(QStringLiteral("VL_COTACAO_MOEDA")).asDecimal(), dec("5.1234"));

    struct Caso {
        QDate data;
        const char* valor;
        QStringList esperado;
    } casos[] = {
        {shared::hoje().addDays(1), "5.5", {QStringLiteral("Não permite contação com data futura"), QStringLiteral("recusado")}},
        {shared::hoje(), "0", {QStringLiteral("Informe um valor válido para a cotação"), QStringLiteral("recusado")}},
        {shared::hoje(), "-1", {QStringLiteral("Informe um valor válido para a cotação"), QStringLiteral("recusado")}},
        {shared::hoje(), "0.0001", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        q.insert();
        poe(q, "ID_COTACAO_MOEDA", 2);
        poe(q, "ID_MOEDA", 1);
        poe(q, "DT_COTACAO_MOEDA", c.data);
        poe(q, "VL_COTACAO_MOEDA", QVariant::fromValue(dec(c.valor)));
        EXPECT_EQ(grava(q), c.esperado);
        if (!c.esperado.isEmpty())
            q.cancel();
    }
}

// A quote keeps the column's ten places from the register to the table and
// back; a quote below the amounts' fourth place is a quote, not zero.
TEST_F(CadastrosFinanceiros, CotacaoGuardaAsDezCasas)
{
    auto& q = dm->IBQ_CadastroCotacaoMoedaEstrangeira;
    const struct {
        int id;
        const char* cotacao;
    } casos[] = {{2, "5.1234567890"}, {3, "0.0000012345"}, {4, "12345678.1234567891"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cotacao);
        q.insert();
        poe(q, "ID_COTACAO_MOEDA", c.id);
        poe(q, "ID_MOEDA", 1);
        poe(q, "DT_COTACAO_MOEDA", shared::hoje());
        poe(q, "VL_COTACAO_MOEDA", finance::Rate::fromText(QString::fromLatin1(c.cotacao)).toSql());
        EXPECT_EQ(grava(q), QStringList());
    }
    q.applyUpdates();
    shared::mainConnection().IBTransaction.commit();

    // Another workstation reads them as they were typed, as the engine's
    // text and through the column's scaled integer.
    platform::db::Database outra;
    outra.setDatabaseName(shared::mainConnection().IBDezeridi.databaseName());
    outra.setOptions({});
    {
        platform::db::Transaction tr(&outra);
        platform::db::Query l(&outra, &tr);
        l.setSql(QStringLiteral("select ID_COTACAO_MOEDA, VL_COTACAO_MOEDA, cast(VL_COTACAO_MOEDA as varchar(32))"
                                " from MOV_COTACAO_MOEDA where ID_COTACAO_MOEDA > 1 order by 1"));
        l.open();
        for (const auto& c : casos) {
            SCOPED_TRACE(c.cotacao);
            ASSERT_FALSE(l.eof());
            EXPECT_EQ(l.field(0).asInteger(), c.id);
            EXPECT_EQ(finance::rateOf(l.field(1)), finance::Rate::fromText(QString::fromLatin1(c.cotacao)));
            EXPECT_EQ(l.field(2).asString(), QString::fromLatin1(c.cotacao));
            l.next();
        }
    }
    outra.disconnect();
}

TEST_F(CadastrosFinanceiros, PrevisaoDeFaturamentoPorMes)
{
    struct Telas : finance::TelasCadastrosFinanceiros {
        QList<QPair<QDate, QDate>> pedidos;
        int Dias_Uteis(const QDate& a, const QDate& b) override
        {
            pedidos << qMakePair(a, b);
            return TelasCadastrosFinanceiros::Dias_Uteis(a, b);
        }
    } telas;
    finance::setTelasCadastrosFinanceiros(&telas);
    auto& f = dm->IBQ_FaturaPrevisto;
    f.insert();
    EXPECT_EQ(campo(f, "ID_EMPRESA"), QStringLiteral("7"));
    EXPECT_EQ(f.fieldByName(QStringLiteral("NO_MES")).asInteger(), shared::hoje().month());
    EXPECT_EQ(f.fieldByName(QStringLiteral("NO_ANO")).asInteger(), shared::hoje().year());
    EXPECT_EQ(f.fieldByName(QStringLiteral("VL_FATURA")).asDecimal(), dec("0"));
    poe(f, "ID_FATURA_PREVISTO", 1);

    struct Caso {
        int mes, ano;
        QStringList esperado;
        int anoGuardado;
        QDate fim;
        int diasUteis;
    } casos[] = {
        {13, 2026, {QStringLiteral("Informe um mês válido."), QStringLiteral("recusado")}, 0, {}, 0},
        {0, 2026, {QStringLiteral("Informe um mês válido."), QStringLiteral("recusado")}, 0, {}, 0},
        // Weekdays only: Carnival (12 and 13 February 2024, 3 and 4 March
        // 2025) and Tiradentes count.
        {2, 24, {}, 2024, QDate(2024, 2, 29), 21},
        {3, 25, {}, 2025, QDate(2025, 3, 31), 21},
        {2, 2025, {}, 2025, QDate(2025, 2, 28), 20},
        {4, 2026, {}, 2026, QDate(2026, 4, 30), 22},
        // Only a two-digit year is completed.
        {3, 1999, {}, 1999, QDate(1999, 3, 31), 23},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.mes).arg(c.ano).toStdString());
        if (f.state() == platform::db::DataSetState::Browse)
            f.edit();
        poe(f, "NO_MES", c.mes);
        poe(f, "NO_ANO", c.ano);
        EXPECT_EQ(grava(f), c.esperado);
        if (!c.esperado.isEmpty())
            continue;
        EXPECT_EQ(f.fieldByName(QStringLiteral("NO_ANO")).asInteger(), c.anoGuardado);
        EXPECT_EQ(f.fieldByName(QStringLiteral("DT_INICIAL")).asDate(), QDate(c.anoGuardado, c.mes, 1));
        EXPECT_EQ(f.fieldByName(QStringLiteral("DT_FINAL")).asDate(), c.fim);
        EXPECT_EQ(f.fieldByName(QStringLiteral("QT_DIAS_UTEIS")).asInteger(), c.diasUteis);
        ASSERT_FALSE(telas.pedidos.isEmpty());
        EXPECT_EQ(telas.pedidos.last(), qMakePair(QDate(c.anoGuardado, c.mes, 1), c.fim));
    }

    auto& p = dm->IBQ_PrazoFaturamento;
    p.insert();
    EXPECT_EQ(campo(p, "ID_EMPRESA"), QStringLiteral("7"));
    p.cancel();
    auto& s = dm->IBQ_Situacao_Cobranca;
    s.insert();
    EXPECT_EQ(campo(s, "ST_LIBERADO_FINANCEIRO"), QStringLiteral("N"));
    s.cancel();
}

TEST_F(CadastrosFinanceiros, PrevisaoDeVendaReparteAsPercentagens)
{
    auto& v = dm->IBQ_ConsultarPrevisaoVenda;
    v.insert();
    EXPECT_EQ(v.fieldByName(QStringLiteral("PO_FAT_MEDIO")).asDecimal(), dec("100"));
    EXPECT_EQ(campo(v, "NO_DIA_SEMANA"), QStringLiteral("1"));
    EXPECT_EQ(campo(v, "QT_PRAZO_CREDITO") + campo(v, "QT_PRAZO_DEBITO") + campo(v, "QT_PRAZO_DINHEIRO"), QStringLiteral("000"));
    poe(v, "ID_PREV_VENDA_RECEB", 1);
    for (const char* c : {"VL_FAT_MEDIO", "VL_PROJECAO_VENDA", "VL_VENDA_CREDITO", "VL_VENDA_DEBITO", "VL_VENDA_DINHEIRO"})
        poe(v, c, QVariant::fromValue(dec("10.00")));
    for (const char* c : {"DT_RECEB_CREDITO", "DT_RECEB_DEBITO", "DT_RECEB_DINHEIRO"})
        poe(v, c, QDate(2026, 4, 1));
    poe(v, "DT_VENDA", QDate(2026, 3, 14));  // a Saturday
    poe(v, "PO_VENDA_CREDITO", QVariant::fromValue(dec("60.00")));
    poe(v, "PO_VENDA_DEBITO", QVariant::fromValue(dec("50.00")));
    EXPECT_EQ(grava(v), (QStringList{QStringLiteral("Corrigir as % de Venda"), QStringLiteral("recusado")}));
    poe(v, "PO_VENDA_DEBITO", QVariant::fromValue(dec("40.00")));
    EXPECT_EQ(grava(v), QStringList());
    EXPECT_EQ(campo(v, "NO_DIA_SEMANA"), QStringLiteral("7"));
    EXPECT_EQ(v.fieldByName(QStringLiteral("calcPO_VENDA_DINHEIRO")).asDecimal(), dec("0"));
    EXPECT_EQ(campo(v, "calcDiaSemana"), QStringLiteral("Sábado"));
    v.edit();
    poe(v, "DT_VENDA", QDate(2026, 3, 15));
    poe(v, "PO_VENDA_DEBITO", QVariant::fromValue(dec("12.50")));
    EXPECT_EQ(grava(v), QStringList());
    EXPECT_EQ(campo(v, "NO_DIA_SEMANA"), QStringLiteral("1"));
    EXPECT_EQ(v.fieldByName(QStringLiteral("calcPO_VENDA_DINHEIRO")).asDecimal(), dec("27.50"));

    auto& r = dm->IBQ_tp_Rateio;
    r.insert();
    poe(r, "ID_TP_RATEIO", 1);
    EXPECT_EQ(grava(r), (QStringList{QStringLiteral("Informe o Nome do Tipo de Rateio"), QStringLiteral("recusado")}));
    poe(r, "DS_TP_RATEIO", QStringLiteral("METADE"));
    EXPECT_EQ(grava(r), QStringList());
}

}  // namespace

TEST(DiasUteisFaturamento, ContaOsDiasDeSemana)
{
    struct Caso {
        QDate inicio, fim;
        int dias;
    } casos[] = {
        {QDate(2025, 3, 1), QDate(2025, 3, 31), 21},
        {QDate(2025, 3, 1), QDate(2025, 3, 2), 0},    // Saturday to Sunday
        {QDate(2025, 3, 4), QDate(2025, 3, 3), 0},    // start after the end
        {QDate(2025, 3, 3), QDate(2025, 3, 3), 1},    // a Monday
        {QDate(2025, 3, 8), QDate(2025, 3, 8), 0},    // a Saturday
        {QDate(2025, 12, 25), QDate(2025, 12, 25), 1},  // holidays count
    };
    for (const Caso& c : casos)
        EXPECT_EQ(finance::Dias_Uteis(c.inicio, c.fim), c.dias) << c.inicio.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(finance::AnoFaturaPrevisto(25), 2025);
    EXPECT_EQ(finance::AnoFaturaPrevisto(1999), 1999);
    EXPECT_EQ(finance::AnoFaturaPrevisto(2026), 2026);
}
