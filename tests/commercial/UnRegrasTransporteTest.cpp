#include "commercial/UnRegrasTransporte.h"
#include "shared/UnDatas.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "shared/MainConnection.h"
#include "support/Catalogo.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QTime>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;
using platform::ui::Script;

namespace {

// What the rules asked of the screens.
struct TelasGravadas : commercial::TelaCTe, commercial::TelaMDFe {
    QStringList chamadas;
    // CT-e
    void mostraSituacao(int s) override { chamadas << QStringLiteral("situacao %1").arg(s); }
    void mostraValorFrete() override { chamadas << QStringLiteral("frete"); }
    // MDF-e (the situation shares the CT-e's override)
    void mostraEmpresa(int e) override { chamadas << QStringLiteral("empresa %1").arg(e); }
    void focaEmpresa() override { chamadas << QStringLiteral("foco empresa"); }
    void focaPlacaVeiculo() override { chamadas << QStringLiteral("foco placa"); }
};

// Company 10 bills from Curitiba (PR, city 900, address 50); company 11 has
// no billing address. The parameters suggest company 10. CT-e 1 is open and
// 2 calculated; received bill 2 is paid by financial movement 70, bill 1 is
// not; MDF-e 1 is open and 2 closed, each with its electronic record (81,
// 82); vehicle -5 is an internal one.
class RegrasTransporte : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const char* t : {"MOV_CTE", "MOV_C_TRANSPORTE", "MOV_MDF", "MOV_MDFE", "MOV_FINANCEIRO", "CAD_END_PESSOA", "CAD_VEICULO",
                              "CAD_VEICULO_REBOQUE"})
            testsupport::execute({QStringLiteral("delete from ") + QLatin1String(t)});
        testsupport::execute({
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (10, 'Empresa PR', 'S') matching (ID_PESSOA)",
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (11, 'Empresa Sem Endereco', 'S') matching (ID_PESSOA)",
            "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (900, 'CURITIBA', 'PR') matching (ID_CIDADE)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values (49, 10, '80000000', 900, 'RUA B', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values (50, 10, '80000000', 900, 'RUA A', 'S')",
            "update TAB_PARAMETRO set ID_EMPRESA = 10",
            "insert into MOV_CTE (ID_CTE, ID_ST_CTE) values (1, 1)",
            "insert into MOV_CTE (ID_CTE, ID_ST_CTE) values (2, 2)",
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_TRANSPORTADORA) values (1, 10)",
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_TRANSPORTADORA) values (2, 10)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, "
            "DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_CT_TRANSPORTE) values (70, 10, 10, 1, 2, current_date, current_date, 10, 1, 2)",
            "insert into MOV_MDF (ID_MDF, ID_ST_MDF) values (1, 1)",
            "insert into MOV_MDF (ID_MDF, ID_ST_MDF) values (2, 2)",
            "insert into MOV_MDFE (ID_MDFE, ID_MDF) values (81, 1)",
            "insert into MOV_MDFE (ID_MDFE, ID_MDF) values (82, 2)",
            "insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO, ID_TIPO_RODADO, ID_TIPO_CARROCERIA, SG_ESTADO_LICENCIADO) "
            "values (-5, 'XXX0001', 1, 1, 'PR')",
        });
        shared::mainConnection().IBTransaction.commit();
        Script::install();
        commercial::setTelaCTe(&telas);
        commercial::setTelaMDFe(&telas);
        dm = std::make_unique<TdmProdutos>();
        commercial::InstalaRegrasTransporte(*dm);
    }

    void TearDown() override
    {
        dm.reset();
        commercial::setTelaCTe(nullptr);
        commercial::setTelaMDFe(nullptr);
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    static void abre(DataSet& ds)
    {
        ds.open();
        ds.fetchAll();
    }

    static void vaiPara(DataSet& ds, const char* chave, int id)
    {
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName(QString::fromLatin1(chave)).asInteger() == id)
                return;
        FAIL() << chave << " " << id;
    }

    // The messages the step showed; `recusado` tells whether it aborted.
    std::vector<platform::ui::ShownMessage> roda(const std::function<void()>& acao, bool* recusado)
    {
        Script::clearShown();
        telas.chamadas.clear();
        *recusado = false;
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            *recusado = true;
        }
        return Script::shown();
    }

    // The one refusal the step showed, with its icon; empty when it went on.
    QString recusa(const std::function<void()>& acao, Icon icone)
    {
        bool recusado = false;
        const auto vistos = roda(acao, &recusado);
        if (!recusado) {
            EXPECT_TRUE(vistos.empty());
            return {};
        }
        EXPECT_EQ(vistos.size(), 1u);
        if (vistos.empty())
            return QStringLiteral("<silent>");
        EXPECT_EQ(vistos[0].icon, icone);
        EXPECT_EQ(vistos[0].title, QStringLiteral("Aviso do Sistema"));
        return vistos[0].text;
    }

    static void poe(DataSet& ds, const char* campo, const QVariant& v) { ds.setFieldValue(QString::fromLatin1(campo), v); }

    TelasGravadas telas;
    std::unique_ptr<TdmProdutos> dm;
};

// ---- CT-e ------------------------------------------------------------------

TEST_F(RegrasTransporte, NovoCTeAbertoHojeComOPapelDoTomadorEPrimeiroItemQueFaltaRecusa)
{
    auto& c = dm->IBQ_MOV_CTE;
    abre(c);
    c.insert();
    EXPECT_EQ(c.fieldByName(QStringLiteral("ID_ST_CTE")).asInteger(), 1);
    EXPECT_EQ(c.fieldByName(QStringLiteral("DT_EMISSAO_CTE")).asDate(), shared::hoje());
    EXPECT_EQ(c.fieldByName(QStringLiteral("ID_PAPEL_TOMADOR_SERV")).asInteger(), -447);

    struct Caso {
        QVariant emitente, emissao, remetente, destinatario, natureza;
        const char* mensagem;  // empty: saved
    };
    const QVariant hoje = shared::hoje();
    const Caso casos[] = {
        {0, QVariant(), 0, 0, 0, "Informe o Emitente do CT-e"},
        {10, QVariant(), 0, 0, 0, "Informe a data de Emissão do CT-e"},
        {10, hoje, 0, 0, 0, "Informe o Remetente do CT-e"},
        {10, hoje, QVariant(), QVariant(), 5, "Informe o Remetente do CT-e"},
        {10, hoje, 3, 0, 5, "Informe o Destinatário do CT-e"},
        {10, hoje, 3, 4, QVariant(), "Informe a Natureza de Operação do CT-e"},
        {10, hoje, 3, 4, 5, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensagem);
        poe(c, "ID_EMPRESA_CTE", k.emitente);
        poe(c, "DT_EMISSAO_CTE", k.emissao);
        poe(c, "ID_REMETENTE_CTE", k.remetente);
        poe(c, "ID_DESTINATARIO_CTE", k.destinatario);
        poe(c, "ID_NAT_OPERACAO_CTE", k.natureza);
        EXPECT_EQ(recusa([&] { c.post(); }, Icon::Error), QString::fromUtf8(k.mensagem));
        if (*k.mensagem) {
            EXPECT_EQ(c.state(), DataSetState::Insert);
            EXPECT_TRUE(telas.chamadas.isEmpty());
        }
    }
    EXPECT_EQ(c.state(), DataSetState::Browse);
    EXPECT_EQ(telas.chamadas, QStringList{QStringLiteral("frete")});
}

TEST_F(RegrasTransporte, SoCTeAbertoEExcluido)
{
    auto& c = dm->IBQ_MOV_CTE;
    abre(c);
    vaiPara(c, "ID_CTE", 2);
    EXPECT_EQ(recusa([&] { c.remove(); }, Icon::Error), QStringLiteral("Só é permitida a exclusão de documentos com a Situação ABERTO"));
    vaiPara(c, "ID_CTE", 1);
    EXPECT_EQ(recusa([&] { c.remove(); }, Icon::Error), QString());
    platform::db::saveAsUnit(c, shared::mainConnection().IBTransaction);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(ID_CTE) from MOV_CTE")), QStringLiteral("2"));
}

// ---- freight bills received from carriers -----------------------------------

class ConhecimentoRecebido : public RegrasTransporte {
protected:
    // A new bill with every item the save asks for.
    DataSet& completo()
    {
        auto& b = dm->IBQ_Mov_c_Transporte;
        if (!b.active())
            abre(b);
        b.insert();
        poe(b, "ID_C_TRANSPORTE", 3);
        poe(b, "ID_EMPRESA", 10);
        poe(b, "ID_TRANSPORTADORA", 11);
        poe(b, "ID_NAT_OPERACAO", 5);
        // 43 fours and their check digit, 8.
        poe(b, "NO_CHV_CTE", QString(43, QLatin1Char('4')) + QLatin1Char('8'));
        poe(b, "DS_SERIE_CT", QStringLiteral("1"));
        poe(b, "NO_CT", 123);
        poe(b, "DT_AQUISICAO_PRESTACAO", shared::hoje());
        poe(b, "ID_REMETENTE", 10);
        poe(b, "ID_DESTINATARIO", 11);
        poe(b, "ID_TP_FRETE", 1);
        poe(b, "VL_LIQ_FRETE", QVariant::fromValue(Decimal(1000)));
        poe(b, "CD_CST_ICMS", QStringLiteral("000"));
        poe(b, "PO_ALIQ_ICMS", QVariant::fromValue(Decimal(12)));
        poe(b, "DT_VENCTO", shared::hoje().addDays(30));
        return b;
    }
};

TEST_F(ConhecimentoRecebido, NovoTemDatasHoraEPagamentosNao)
{
    auto& b = dm->IBQ_Mov_c_Transporte;
    abre(b);
    const QTime antes = shared::agoraEmpresa().time().addSecs(-1);
    b.insert();
    EXPECT_EQ(b.fieldByName(QStringLiteral("DT_EMISSAO")).asDate(), shared::hoje());
    EXPECT_EQ(b.fieldByName(QStringLiteral("DT_INCLUSAO")).asDate(), shared::hoje());
    const QTime hora = b.fieldByName(QStringLiteral("HR_EMISSAO")).asTime();
    EXPECT_EQ(hora.msec(), 0);
    EXPECT_GE(hora, QTime(antes.hour(), antes.minute(), antes.second()));
    EXPECT_EQ(b.fieldByName(QStringLiteral("ST_FRETE_PAGO")).asString(), QStringLiteral("N"));
    EXPECT_EQ(b.fieldByName(QStringLiteral("ST_REDESPACHO_PAGO")).asString(), QStringLiteral("N"));
}

TEST_F(ConhecimentoRecebido, PrimeiroItemQueFaltaRecusaNaOrdem)
{
    struct Caso {
        std::vector<std::pair<const char*, QVariant>> mudancas;
        const char* mensagem;
    };
    const QString chave43 = QString(43, QLatin1Char('4'));
    const Caso casos[] = {
        {{{"ID_EMPRESA", 0}, {"ID_TRANSPORTADORA", 0}}, "Informe a Nossa Zodurad"},
        {{{"ID_TRANSPORTADORA", QVariant()}, {"ID_NAT_OPERACAO", 0}}, "Informe a Transportadora"},
        {{{"ID_NAT_OPERACAO", 0}, {"NO_CHV_CTE", QVariant()}}, "Informe a Natureza da Operação"},
        {{{"NO_CHV_CTE", QStringLiteral("   ")}, {"DS_SERIE_CT", QVariant()}}, "Informe a Chave do CT-e"},
        {{{"NO_CHV_CTE", chave43}, {"DS_SERIE_CT", QVariant()}}, "A Chave do CT-e não é válida"},
        {{{"NO_CHV_CTE", QStringLiteral(" ") + chave43}}, "A Chave do CT-e não é válida"},
        // 44 characters: a wrong check digit, a letter among the digits.
        {{{"NO_CHV_CTE", chave43 + QLatin1Char('9')}}, "A Chave do CT-e não é válida"},
        {{{"NO_CHV_CTE", chave43.left(42) + QStringLiteral("A8")}}, "A Chave do CT-e não é válida"},
        {{{"DS_SERIE_CT", QStringLiteral(" ")}, {"NO_CT", QVariant()}}, "Informe a Série CT"},
        {{{"NO_CT", QVariant()}, {"DT_EMISSAO", QVariant()}}, "Informe o Nº CT"},
        {{{"DT_EMISSAO", QVariant()}, {"DT_AQUISICAO_PRESTACAO", QVariant()}}, "Informe a Data Emissão"},
        {{{"DT_AQUISICAO_PRESTACAO", QVariant()}, {"ID_REMETENTE", 0}}, "Informe a Data Aquisição/Prestação"},
        {{{"ID_REMETENTE", 0}, {"ID_DESTINATARIO", 0}}, "Informe o Remetente"},
        {{{"ID_DESTINATARIO", 0}, {"ID_TP_FRETE", QVariant()}}, "Informe o Destinatário"},
        {{{"ID_TP_FRETE", QVariant()}, {"VL_LIQ_FRETE", QVariant()}}, "Informe o Tipo de Frete"},
        {{{"VL_LIQ_FRETE", QVariant::fromValue(Decimal(0))}, {"CD_CST_ICMS", QVariant()}}, "Informe o Valor do Frete"},
        {{{"CD_CST_ICMS", QStringLiteral("  ")}, {"PO_ALIQ_ICMS", QVariant()}}, "Informe o CST"},
        {{{"PO_ALIQ_ICMS", QVariant()}, {"DT_VENCTO", QVariant()}}, "Informe a Aliq. ICMS"},
        {{{"DT_VENCTO", QVariant()}}, "Informe o Vencimento"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensagem);
        DataSet& b = completo();
        for (const auto& [campo, v] : k.mudancas)
            poe(b, campo, v);
        EXPECT_EQ(recusa([&] { b.post(); }, Icon::Error), QString::fromUtf8(k.mensagem));
        EXPECT_EQ(b.state(), DataSetState::Insert);
        b.cancel();
    }
}

TEST_F(ConhecimentoRecebido, ValorDoServicoEICMSPelaAliquota)
{
    struct Caso {
        const char* aliquota;
        const char* base;
        const char* icms;
    };
    for (const Caso& k : {Caso{"12", "1000", "120"}, Caso{"0", "0", "0"}, Caso{"17.5", "1000", "175"}}) {
        SCOPED_TRACE(k.aliquota);
        DataSet& b = completo();
        poe(b, "PO_ALIQ_ICMS", QVariant::fromValue(testsupport::dec(k.aliquota)));
        poe(b, "VL_SERVICO", QVariant::fromValue(Decimal(1)));
        poe(b, "VL_BC_ICMS", QVariant::fromValue(Decimal(1)));
        poe(b, "VL_ICMS", QVariant::fromValue(Decimal(1)));
        EXPECT_EQ(recusa([&] { platform::db::saveAsUnit(b, shared::mainConnection().IBTransaction); }, Icon::Error), QString());
        EXPECT_EQ(testsupport::readValue(QStringLiteral("select VL_SERVICO || ' ' || VL_BC_ICMS || ' ' || VL_ICMS from MOV_C_TRANSPORTE "
                                                        "where ID_C_TRANSPORTE = 3")),
                  QStringLiteral("1000.00 %1.00 %2.00").arg(QLatin1String(k.base), QLatin1String(k.icms)));
        testsupport::execute({"delete from MOV_C_TRANSPORTE where ID_C_TRANSPORTE = 3"});
        shared::mainConnection().IBTransaction.commitRetaining();
        b.close();
    }
}

TEST_F(ConhecimentoRecebido, ContaComMovimentoFinanceiroNaoEExcluida)
{
    auto& b = dm->IBQ_Mov_c_Transporte;
    abre(b);
    vaiPara(b, "ID_C_TRANSPORTE", 2);
    EXPECT_EQ(recusa([&] { b.remove(); }, Icon::Error),
              QStringLiteral("Não permite excluir este CT-e pois existe Movimento Financeiro vinculado. Para excluir este CT-e exclua "
                             "antes o Movimento Financeiro."));
    vaiPara(b, "ID_C_TRANSPORTE", 1);
    EXPECT_EQ(recusa([&] { b.remove(); }, Icon::Error), QString());
    platform::db::saveAsUnit(b, shared::mainConnection().IBTransaction);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(ID_C_TRANSPORTE) from MOV_C_TRANSPORTE")), QStringLiteral("2"));
}

// ---- MDF-e -----------------------------------------------------------------

TEST_F(RegrasTransporte, NovoMDFeTemHojeAgoraEAEmpresaPadraoComSeuEndereco)
{
    auto& m = dm->IBQ_MOV_MDF;
    abre(m);
    const QTime antes = shared::agoraEmpresa().time().addSecs(-1);
    m.insert();
    EXPECT_EQ(m.fieldByName(QStringLiteral("ID_ST_MDF")).asInteger(), 1);
    for (const char* data : {"DT_EMISSAO_MDF", "DT_PREV_VIAGEM"})
        EXPECT_EQ(m.fieldByName(QString::fromLatin1(data)).asDate(), shared::hoje()) << data;
    for (const char* hora : {"HR_EMISSAO_MDF", "HR_PREV_VIAGEM"}) {
        EXPECT_EQ(m.fieldByName(QString::fromLatin1(hora)).asTime().msec(), 0) << hora;
        EXPECT_GE(m.fieldByName(QString::fromLatin1(hora)).asTime(), QTime(antes.hour(), antes.minute(), antes.second())) << hora;
    }
    EXPECT_EQ(m.fieldByName(QStringLiteral("ID_EMPRESA")).asInteger(), 10);
    EXPECT_EQ(m.fieldByName(QStringLiteral("SG_ESTADO_EMIT")).asString(), QStringLiteral("PR"));
    EXPECT_EQ(m.fieldByName(QStringLiteral("SG_ESTADO_INI")).asString(), QStringLiteral("PR"));
    EXPECT_EQ(m.fieldByName(QStringLiteral("ID_CIDADE_CARREGAMENTO")).asInteger(), 900);
    EXPECT_EQ(m.fieldByName(QStringLiteral("ID_END_PESSOA_EMIT")).asInteger(), 50) << "the billing address";
    EXPECT_EQ(telas.chamadas, (QStringList{QStringLiteral("situacao 1"), QStringLiteral("empresa 10"), QStringLiteral("foco empresa")}));
}

TEST_F(RegrasTransporte, MDFeSemEmitenteOuSemVeiculoERecusado)
{
    auto& m = dm->IBQ_MOV_MDF;
    abre(m);
    m.insert();
    m.setFieldValue(QStringLiteral("ID_MDF"), 3);
    // A company without a billing address leaves the issuer's state empty.
    m.setFieldValue(QStringLiteral("ID_EMPRESA"), 11);
    m.setFieldValue(QStringLiteral("SG_ESTADO_EMIT"), QVariant());
    commercial::PreencheEmitenteMDFe(m);
    EXPECT_TRUE(m.fieldByName(QStringLiteral("SG_ESTADO_EMIT")).isNull());
    EXPECT_EQ(recusa([&] { m.post(); }, Icon::Error), QStringLiteral("Faltou informar o Emitente."));
    EXPECT_EQ(telas.chamadas, QStringList{QStringLiteral("foco empresa")});

    m.setFieldValue(QStringLiteral("ID_EMPRESA"), 10);
    commercial::PreencheEmitenteMDFe(m);
    EXPECT_EQ(recusa([&] { m.post(); }, Icon::Error),
              QStringLiteral("Faltou informar o Veículo. Pode usar provisoriamente o veículo XXX0000."));
    EXPECT_EQ(telas.chamadas, QStringList{QStringLiteral("foco placa")});

    m.setFieldValue(QStringLiteral("ID_VEICULO"), -5);
    EXPECT_EQ(recusa([&] { platform::db::saveAsUnit(m, shared::mainConnection().IBTransaction); }, Icon::Error), QString());
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select SG_ESTADO_EMIT || ID_CIDADE_CARREGAMENTO from MOV_MDF where ID_MDF = 3")),
              QStringLiteral("PR900"));
}

// Only an open MDF-e goes, and its electronic record then points to the
// negated key; a refused delete, or one the database fails, leaves the
// records as they were.
TEST_F(RegrasTransporte, ExclusaoDoMDFeDesvinculaSeusRegistrosNaMesmaUnidade)
{
    testsupport::execute({"insert into MOV_MDF (ID_MDF, ID_ST_MDF) values (3, 1)", "insert into MOV_MDFE (ID_MDFE, ID_MDF) values (83, 3)"});
    testsupport::execute({"create trigger TESTE_MDF_BD for MOV_MDF before delete as declare variable x integer; "
                          "begin if (old.ID_MDF = 3) then x = 1 / 0; end"});
    shared::mainConnection().IBTransaction.commit();
    auto registros = [] {
        return testsupport::readValue(QStringLiteral("select list(ID_MDFE || ':' || ID_MDF) from (select * from MOV_MDFE order by ID_MDFE)"));
    };
    auto mdfs = [] { return testsupport::readValue(QStringLiteral("select list(ID_MDF) from (select * from MOV_MDF order by ID_MDF)")); };
    auto& m = dm->IBQ_MOV_MDF;
    abre(m);

    vaiPara(m, "ID_MDF", 2);
    EXPECT_EQ(recusa([&] { m.remove(); }, Icon::Warning), QStringLiteral("Permite excluir apenas documentos com a situação ABERTO"));
    EXPECT_EQ(registros(), QStringLiteral("81:1,82:2,83:3"));

    vaiPara(m, "ID_MDF", 3);
    m.remove();
    EXPECT_ANY_THROW(platform::db::saveAsUnit(m, shared::mainConnection().IBTransaction));
    EXPECT_EQ(registros(), QStringLiteral("81:1,82:2,83:3"));
    EXPECT_EQ(mdfs(), QStringLiteral("1,2,3"));
    m.cancelUpdates();
    testsupport::execute({"drop trigger TESTE_MDF_BD"});
    shared::mainConnection().IBTransaction.commitRetaining();
    m.refresh();

    vaiPara(m, "ID_MDF", 1);
    m.remove();
    platform::db::saveAsUnit(m, shared::mainConnection().IBTransaction);
    EXPECT_EQ(registros(), QStringLiteral("81:-1,82:2,83:3"));
    EXPECT_EQ(mdfs(), QStringLiteral("2,3"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select ID_MDF from MOV_MDFE where ID_MDFE = 81")),
              QStringLiteral("-1"))
        << "committed";
}

// An open CT-e or MDF-e goes with every row that holds its key, in the one
// statement of the delete, so that its NF-e can be carried or listed again;
// another document's rows stay. The catalogue names every such column: one
// added later that the delete does not know fails here.
TEST_F(RegrasTransporte, ExclusaoDoCTeEDoMDFeLevaAsLinhasComSuaChave)
{
    struct Caso {
        const char* tabela;
        const char* chave;
        QStringList levadas;   // the delete removes their rows
        QStringList mantidas;  // kept on purpose
    } casos[] = {
        {"MOV_CTE", "ID_CTE", {"MOV_CTE_NFE.ID_CTE", "MOV_CTE_RET.ID_CTE"},
         // the row itself; a financial title keeps the CT-e it came from
         {"MOV_CTE.ID_CTE", "MOV_FINANCEIRO.ID_CTE"}},
        {"MOV_MDF", "ID_MDF", {"MOV_MDF_CIOT.ID_MDF", "MOV_MDF_CONDUTOR.ID_MDF", "MOV_MDF_DOC.ID_MDF"},
         // the row itself; the electronic records point to the negated key
         {"MOV_MDF.ID_MDF", "MOV_MDFE.ID_MDF"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tabela);
        QStringList conhecidas = k.levadas + k.mantidas;
        conhecidas.sort();
        EXPECT_EQ(testsupport::colunasComChave(QLatin1String(k.tabela), {QLatin1String(k.chave)}), conhecidas);
    }

    testsupport::execute({
        "insert into MOV_CTE_NFE (ID_CTE_NFE, ID_CTE, ID_NF_COMERCIO) values (1, 1, 500)",
        "insert into MOV_CTE_NFE (ID_CTE_NFE, ID_CTE, ID_NF_COMERCIO) values (2, 2, 501)",
        "insert into MOV_CTE_RET (ID_CTE_RET, ID_CTE) values (1, 1)",
        "insert into MOV_CTE_RET (ID_CTE_RET, ID_CTE) values (2, 2)",
        "insert into MOV_MDF_DOC (ID_MDF_DOC, ID_MDF, ID_NF_COMERCIO) values (1, 1, 500)",
        "insert into MOV_MDF_DOC (ID_MDF_DOC, ID_MDF, ID_NF_COMERCIO) values (2, 2, 501)",
        "insert into MOV_MDF_CIOT (ID_MDF_CIOT, ID_MDF) values (1, 1)",
        "insert into MOV_MDF_CIOT (ID_MDF_CIOT, ID_MDF) values (2, 2)",
        "insert into MOV_MDF_CONDUTOR (ID_MDF_CONDUTOR, ID_MDF) values (1, 1)",
        "insert into MOV_MDF_CONDUTOR (ID_MDF_CONDUTOR, ID_MDF) values (2, 2)",
    });
    shared::mainConnection().IBTransaction.commit();
    for (auto [ds, chave] : {std::pair{&dm->IBQ_MOV_CTE, "ID_CTE"}, std::pair{&dm->IBQ_MOV_MDF, "ID_MDF"}}) {
        abre(*ds);
        vaiPara(*ds, chave, 1);
        ds->remove();
        platform::db::saveAsUnit(*ds, shared::mainConnection().IBTransaction);
    }
    for (const char* t : {"MOV_CTE_NFE.ID_CTE", "MOV_CTE_RET.ID_CTE", "MOV_MDF_DOC.ID_MDF", "MOV_MDF_CIOT.ID_MDF",
                          "MOV_MDF_CONDUTOR.ID_MDF"}) {
        const QStringList p = QString::fromLatin1(t).split(QLatin1Char('.'));
        EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                        QStringLiteral("select list(%1) from %2").arg(p[1], p[0])),
                  QStringLiteral("2"))
            << t;
    }
}

// ---- vehicles and trailers ---------------------------------------------------

TEST_F(RegrasTransporte, PlacasNosDoisFormatosEmQualquerCaixa)
{
    struct Caso {
        const char* placa;
        bool valida;
    };
    const Caso casos[] = {{"ABC1234", true}, {"ABC1D23", true}, {"abc1d23", true},  {"AB12345", false},
                          {"ABC123", false}, {"ABC12345", false}, {"ABCD123", false}, {"", false}};
    auto& v = dm->IBQ_CAD_VEICULO;
    auto& r = dm->IBQ_CAD_VEICULO_REBOQUE;
    abre(v);
    abre(r);
    int chave = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.placa);
        ++chave;
        v.insert();
        poe(v, "ID_VEICULO", chave);
        poe(v, "ID_TIPO_RODADO", 1);
        r.insert();
        poe(r, "ID_VEICULO_REBOQUE", chave);
        poe(r, "ID_TP_PROPRIETARIO", 2);
        for (DataSet* ds : {&v, &r}) {
            poe(*ds, "ID_TIPO_CARROCERIA", 3);
            poe(*ds, "SG_ESTADO_LICENCIADO", QStringLiteral("PR"));
            poe(*ds, "DS_PLACA_VEICULO", QString::fromLatin1(k.placa));
            EXPECT_EQ(recusa([&] { ds->post(); }, Icon::Warning), k.valida ? QString() : QStringLiteral("Placa inválida"));
            if (!k.valida)
                ds->cancel();
            else  // kept in capitals
                EXPECT_EQ(ds->fieldByName(QStringLiteral("DS_PLACA_VEICULO")).asString(), QString::fromLatin1(k.placa).toUpper());
        }
    }
}

TEST_F(RegrasTransporte, VeiculoEReboqueRecusamNaOrdemEUmaChaveNegativaSempre)
{
    struct Caso {
        bool reboque;
        int chave;
        QVariant rodado, carroceria, proprietario, uf;
        const char* mensagem;
    };
    const Caso casos[] = {
        {false, -5, 1, 1, 1, QStringLiteral("PR"), "Alteração não permitida. Este registro é apenas para uso interno do sistema."},
        {false, -6, QVariant(), QVariant(), QVariant(), QVariant(),
         "Alteração não permitida. Este registro é apenas para uso interno do sistema."},
        {false, 7, 0, 0, QVariant(), QVariant(), "Informe o Tipo de Rodado"},
        {false, 7, 1, QVariant(), QVariant(), QVariant(), "Informe o Tipo de Carroceria"},
        {false, 7, 1, 2, QVariant(), QStringLiteral(" "), "Informe a UF do Veículo"},
        {true, 7, QVariant(), 0, 0, QVariant(), "Informe o Tipo de Carroceria"},
        {true, 7, QVariant(), 2, QVariant(), QVariant(), "Informe o Tipo de Proprietário"},
        {true, 7, QVariant(), 2, 3, QVariant(), "Informe a UF do Veículo"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensagem);
        DataSet& ds = k.reboque ? dm->IBQ_CAD_VEICULO_REBOQUE : dm->IBQ_CAD_VEICULO;
        abre(ds);
        if (k.chave == -5) {
            vaiPara(ds, "ID_VEICULO", -5);
            ds.edit();
        } else {
            ds.insert();
            poe(ds, k.reboque ? "ID_VEICULO_REBOQUE" : "ID_VEICULO", k.chave);
        }
        if (!k.reboque)
            poe(ds, "ID_TIPO_RODADO", k.rodado);
        poe(ds, "ID_TIPO_CARROCERIA", k.carroceria);
        poe(ds, "ID_TP_PROPRIETARIO", k.proprietario);
        poe(ds, "SG_ESTADO_LICENCIADO", k.uf);
        poe(ds, "DS_PLACA_VEICULO", QStringLiteral("ABC1234"));
        EXPECT_EQ(recusa([&] { ds.post(); }, Icon::Warning), QString::fromUtf8(k.mensagem));
        ds.cancel();
    }
    // Nor is such a row deleted.
    abre(dm->IBQ_CAD_VEICULO);
    vaiPara(dm->IBQ_CAD_VEICULO, "ID_VEICULO", -5);
    EXPECT_EQ(recusa([&] { dm->IBQ_CAD_VEICULO.remove(); }, Icon::Warning),
              QStringLiteral("Alteração não permitida. Este registro é apenas para uso interno do sistema."));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select DS_PLACA_VEICULO from CAD_VEICULO where ID_VEICULO = -5")),
              QStringLiteral("XXX0001"));
}

}  // namespace
