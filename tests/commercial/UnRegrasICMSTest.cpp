#include "Fixtures.h"
#include "shared/UnDatas.h"

#include "commercial/UnRegrasNatureza.h"
#include "commercial/UnValidacoesOperacao.h"
#include "data/UnDmDezeridi.h"
#include "fiscal/UnRegrasICMS.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnRegrasFiscais.h"

#include <QDate>
#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// States SP, RJ and MG; operation types "5102" and "51". A sale (item 1000)
// from a company in SP (regime 3) to a contributor reseller in RJ (federal
// regime 5), type "5102", product of ICMS group 7 and IBS/CBS group 3.
class RegrasICMS : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"TAB_REGRA_GRUPO", "TAB_REGRA_IBS_CBS", "TAB_REGRA_ICMS", "TAB_GRUPO_ICMS", "MOV_NF_COMERCIO_ITEM",
                         "MOV_NF_COMERCIO", "TAB_NAT_OPERACAO", "CAD_PRODUTO", "CAD_END_PESSOA", "CAD_PESSOA", "TAB_CIDADE",
                         "TAB_ESTADO"});
        fixtures::sql({
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 2)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('RJ', 'RIO DE JANEIRO', 2)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('MG', 'MINAS GERAIS', 2)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'NITEROI', 'RJ')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ID_REGIME_TRIBUTARIO) values (1, 'EMPRESA', 'S', 3)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_REGIME_TRIBUTARIO_FEDERAL, CT_CONTRIBUINTE_ICMS, CT_CATEGORIA)"
            " values (2, 'CLIENTE', 5, 'S', 'R')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (1, 1, '01000000', 1, 'RUA A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (2, 2, '24000000', 2, 'RUA B', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_GRUPO_ICMS, ID_ORIGEM_MERC, ID_GRUPO_IBS_CBS)"
            " values (10, 'PRODUTO', 'UN', 7, 0, 3)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
            " values (1, '5102', 'VENDA', 2)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
            " values (2, '51', 'OUTRA', 2)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
            " SG_ESTADO, DT_EMISSAO, ID_ST_NF) values (100, 1, 2, 1, 'RJ', '2026-03-10', 1)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, PO_COMISSAO, NM_PRODUTO)"
            " values (1000, 100, 10, 0, 'PRODUTO')",
        });
        fixtures::commit();
        Script::install();
        dm = std::make_unique<TDmDezeridi>();
        fiscal::InstalaRegrasICMS(*dm);
        fiscal::setServicosRegrasICMS({ValidaListaEstados, commercial::FValidarNatOperacoes});
        for (DataSet* ds : {&dm->IBQ_Regra_Grupo, &dm->IBQ_GrupoProdutoIBS_CBS, &dm->IBQ_Regra_ICMS, &dm->IBQ_Grupo_ICMS,
                            &dm->IBQ_Estado}) {
            ds->open();
            ds->fetchAll();
        }
    }
    void TearDown() override
    {
        dm.reset();
        fiscal::setServicosRegrasICMS({});
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    static void poe(DataSet& ds, const char* campo, const QVariant& v) { ds.setFieldValue(QString::fromLatin1(campo), v); }
    static QString campo(const DataSet& ds, const char* nome) { return ds.fieldByName(QString::fromLatin1(nome)).asString(); }

    // A new group rule applying rule body 40, with the given values.
    void novaRegraGrupo(int id, const QVariantMap& valores)
    {
        auto& g = dm->IBQ_Regra_Grupo;
        g.insert();
        poe(g, "ID_REGRA_GRUPO", id);
        poe(g, "ID_REGRA_ICMS", 40);
        for (auto it = valores.begin(); it != valores.end(); ++it)
            g.setFieldValue(it.key(), it.value());
    }

    // Posts and returns the messages shown; *recusado tells an abort.
    QStringList grava(DataSet& ds, bool* recusado)
    {
        Script::clearShown();
        *recusado = false;
        try {
            ds.post();
        } catch (const platform::SilentAbort&) {
            *recusado = true;
        }
        QStringList textos;
        for (const auto& m : Script::shown())
            textos << m.text;
        return textos;
    }

    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(RegrasICMS, RegraDeGrupoCompletaListasECalculaAPrioridade)
{
    struct Caso {
        const char* nome;
        QVariantMap valores;
        int prioridade;
        const char* estados;
        const char* naturezas;
    };
    const Caso casos[] = {
        {"nada", {}, 1024, "", ""},
        {"estados", {{"CD_SG_ESTADO", " SP; RJ "}}, 1016, "SP;RJ;", ""},
        {"estados_naturezas", {{"CD_SG_ESTADO", "SP;RJ"}, {"CD_NAT_OPERACAO", "5102;51"}}, 1014, "SP;RJ;", ";5102;51;"},
        {"origem", {{"CD_SG_ESTADO_ORIGEM", "MG"}}, 512, "", ""},
        {"fixada", {{"ST_FIXAR_PRIORIDADE", "S"}, {"NO_PRIORIDADE", 7}, {"CD_SG_ESTADO", "MG;"}}, 7, "MG;", ""},
        {"tudo",
         {{"CD_NAT_OPERACAO", ";51;"}, {"CT_CONSUMIDOR_REVENDEDOR", "C"}, {"CD_SG_ESTADO", "RJ;"}, {"ID_GRUPO_ICMS", 7},
          {"CT_CONTRIBUINTE_ICMS", "S"}, {"ID_REGIME_TRIBUT_DEST", 5}, {"ID_REGIME_TRIBUT_EMIT", 3}, {"CD_ORIGEM_MERC", "0"},
          {"CD_SG_ESTADO_ORIGEM", "SP;"}},
         2, "RJ;", ";51;"},
    };
    int id = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& g = dm->IBQ_Regra_Grupo;
        novaRegraGrupo(++id, {});
        EXPECT_EQ(campo(g, "CT_CONSUMIDOR_REVENDEDOR"), QStringLiteral("T"));
        EXPECT_EQ(campo(g, "CT_CONTRIBUINTE_ICMS"), QStringLiteral("T"));
        EXPECT_EQ(campo(g, "ST_FIXAR_PRIORIDADE"), QStringLiteral("N"));
        for (auto it = c.valores.begin(); it != c.valores.end(); ++it)
            g.setFieldValue(it.key(), it.value());
        bool recusado = false;
        const QStringList textos = grava(g, &recusado);
        ASSERT_FALSE(recusado) << textos.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(g.fieldByName(QStringLiteral("NO_PRIORIDADE")).asInteger(), c.prioridade);
        EXPECT_EQ(campo(g, "CD_SG_ESTADO"), QString::fromLatin1(c.estados));
        EXPECT_EQ(campo(g, "CD_NAT_OPERACAO"), QString::fromLatin1(c.naturezas));
        g.cancelUpdates();
    }
}

TEST_F(RegrasICMS, RegraDeGrupoRecusadaNaOrdem)
{
    struct Caso {
        const char* nome;
        QVariantMap valores;
        const char* mensagem;
        const char* estadosMantidos;
    };
    const Caso casos[] = {
        {"validade",
         {{"DT_VALIDADE_INICIAL", QDate(2026, 2, 1)}, {"DT_VALIDADE_FINAL", QDate(2026, 1, 31)}, {"CD_SG_ESTADO", "XX"}},
         "A data Final da Validade não pode ser menor que a data Inicial.", "XX"},
        {"estado_destino", {{"CD_SG_ESTADO", "SP;XX;MG"}, {"CD_NAT_OPERACAO", ";99;"}},
         "Não foi encontrado o estado XX na tabela de estados.", "SP;XX;MG;"},
        {"estado_origem", {{"CD_SG_ESTADO_ORIGEM", "S'P"}}, "Não foi encontrado o estado S'P na tabela de estados.", ""},
        {"natureza", {{"CD_SG_ESTADO", "SP"}, {"CD_NAT_OPERACAO", "5102;9'9"}},
         "Não foi encontrado o código interno 9'9 na tabela de naturezas de operação.", "SP;"},
    };
    int id = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& g = dm->IBQ_Regra_Grupo;
        novaRegraGrupo(++id, c.valores);
        bool recusado = false;
        const QStringList textos = grava(g, &recusado);
        EXPECT_TRUE(recusado);
        EXPECT_EQ(textos, QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(g.state(), DataSetState::Insert);
        EXPECT_EQ(campo(g, "CD_SG_ESTADO"), QString::fromUtf8(c.estadosMantidos));
        g.cancel();
    }
}

// A stored rule leaves group, regimes, origins and origin states open; a
// second rule for exactly the same situation is refused, one differing in a
// single criterion is not, and the stored rule saves against itself.
TEST_F(RegrasICMS, RegraDuplicadaRecusadaComRegimesAusentes)
{
    fixtures::sql({"insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, ID_REGRA_ICMS, CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, "
                   "CD_SG_ESTADO, CD_NAT_OPERACAO, NO_PRIORIDADE) values (1, 40, 'T', 'T', 'SP;', ';51;', 1014)"});
    fixtures::commit();
    auto& g = dm->IBQ_Regra_Grupo;
    g.close();
    g.open();
    g.fetchAll();

    struct Caso {
        const char* nome;
        QVariantMap valores;
        bool duplicada;
    };
    const Caso casos[] = {
        {"mesma_situacao", {{"CD_SG_ESTADO", "SP"}, {"CD_NAT_OPERACAO", "51"}}, true},
        {"mesma_com_brancos", {{"CD_SG_ESTADO", " SP ;"}, {"CD_NAT_OPERACAO", "; 51"}}, true},
        {"regime_destino", {{"CD_SG_ESTADO", "SP"}, {"CD_NAT_OPERACAO", "51"}, {"ID_REGIME_TRIBUT_DEST", 5}}, false},
        {"regime_emitente", {{"CD_SG_ESTADO", "SP"}, {"CD_NAT_OPERACAO", "51"}, {"ID_REGIME_TRIBUT_EMIT", 3}}, false},
        {"grupo", {{"CD_SG_ESTADO", "SP"}, {"CD_NAT_OPERACAO", "51"}, {"ID_GRUPO_ICMS", 7}}, false},
        {"uso", {{"CD_SG_ESTADO", "SP"}, {"CD_NAT_OPERACAO", "51"}, {"CT_CONSUMIDOR_REVENDEDOR", "C"}}, false},
        {"origem_com_aspas", {{"CD_SG_ESTADO", "SP"}, {"CD_NAT_OPERACAO", "51"}, {"CD_ORIGEM_MERC", "0'1"}}, false},
        {"sem_estado", {{"CD_NAT_OPERACAO", "51"}}, false},
    };
    int id = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novaRegraGrupo(++id, c.valores);
        bool recusado = false;
        const QStringList textos = grava(g, &recusado);
        EXPECT_EQ(recusado, c.duplicada) << textos.join(QStringLiteral(" | ")).toStdString();
        if (c.duplicada) {
            EXPECT_EQ(textos, QStringList{QStringLiteral("Já existe uma regra para esta situação")});
            g.cancel();
        }
        g.cancelUpdates();
    }

    for (g.first(); !g.eof() && campo(g, "ID_REGRA_GRUPO") != QLatin1String("1"); g.next()) {}
    g.edit();
    poe(g, "ID_REGRA_ICMS", 41);
    bool recusado = false;
    grava(g, &recusado);
    EXPECT_FALSE(recusado) << "a rule is no duplicate of itself";
}

// Rules saved through the datasets are found by the rule queries in the
// order of their computed priorities.
TEST_F(RegrasICMS, PrioridadesVistasPelasConsultasDeRegras)
{
    auto& db = shared::mainConnection().IBDezeridi;
    auto& g = dm->IBQ_Regra_Grupo;
    bool recusado = false;
    novaRegraGrupo(1, {{"CD_SG_ESTADO", "RJ"}});
    g.setFieldValue(QStringLiteral("ID_REGRA_ICMS"), 50);
    grava(g, &recusado);
    novaRegraGrupo(2, {{"CD_SG_ESTADO", "RJ"}, {"CD_NAT_OPERACAO", "5102"}});
    g.setFieldValue(QStringLiteral("ID_REGRA_ICMS"), 51);
    grava(g, &recusado);
    novaRegraGrupo(3, {});
    g.setFieldValue(QStringLiteral("ID_REGRA_ICMS"), 52);
    grava(g, &recusado);
    ASSERT_FALSE(recusado);
    g.applyUpdates();
    shared::mainConnection().IBTransaction.commitRetaining();
    EXPECT_EQ(RetornaRegraICMSItem(1000, db), 51);
    fixtures::sql({"delete from TAB_REGRA_GRUPO where ID_REGRA_GRUPO = 2"});
    EXPECT_EQ(RetornaRegraICMSItem(1000, db), 50);

    auto& r = dm->IBQ_GrupoProdutoIBS_CBS;
    r.insert();
    EXPECT_EQ(campo(r, "ID_REGIME_TRIB_EMIT"), QStringLiteral("-160"));
    EXPECT_EQ(campo(r, "ST_FIXAR_PRIORIDADE"), QStringLiteral("N"));
    EXPECT_EQ(r.fieldByName(QStringLiteral("DT_VALIDADE_INICIAL")).asDate(), shared::hoje());
    poe(r, "ID_REGRA_IBS_CBS", 1);
    poe(r, "ID_CLASS_TRIB_IBS_CBS", 60);
    grava(r, &recusado);
    ASSERT_FALSE(recusado);
    EXPECT_EQ(campo(r, "NO_PRIORIDADE"), QStringLiteral("8"));
    r.insert();
    poe(r, "ID_REGRA_IBS_CBS", 2);
    poe(r, "ID_CLASS_TRIB_IBS_CBS", 61);
    poe(r, "ID_REGIME_TRIB_EMIT", QVariant());
    poe(r, "ID_GRUPO_IBS_CBS", 3);
    poe(r, "CD_NAT_OPERACAO", QStringLiteral("51; 5102"));
    poe(r, "DT_VALIDADE_INICIAL", QDate(2026, 1, 1));
    grava(r, &recusado);
    ASSERT_FALSE(recusado);
    EXPECT_EQ(campo(r, "NO_PRIORIDADE"), QStringLiteral("10"));
    EXPECT_EQ(campo(r, "CD_NAT_OPERACAO"), QStringLiteral(";51;5102;"));
    r.insert();
    poe(r, "ID_REGRA_IBS_CBS", 3);
    poe(r, "ID_CLASS_TRIB_IBS_CBS", 62);
    poe(r, "ID_REGIME_TRIB_EMIT", 3);
    poe(r, "ID_GRUPO_IBS_CBS", 3);
    poe(r, "CD_NAT_OPERACAO", QStringLiteral("5102"));
    poe(r, "DT_VALIDADE_INICIAL", QDate(2026, 1, 1));
    poe(r, "DT_VALIDADE_FINAL", QDate(2025, 12, 31));
    EXPECT_EQ(grava(r, &recusado), QStringList{QStringLiteral("A data Final da Validade não pode ser menor que a data Inicial.")});
    EXPECT_TRUE(recusado);
    poe(r, "DT_VALIDADE_FINAL", QVariant());
    grava(r, &recusado);
    ASSERT_FALSE(recusado);
    EXPECT_EQ(campo(r, "NO_PRIORIDADE"), QStringLiteral("2"));
    r.applyUpdates();
    shared::mainConnection().IBTransaction.commitRetaining();
    EXPECT_EQ(RetornaRegraIBSCBSItem(1000, db), 3);
    fixtures::sql({"delete from TAB_REGRA_IBS_CBS where ID_REGRA_IBS_CBS = 3"});
    EXPECT_EQ(RetornaRegraIBSCBSItem(1000, db), 2);
}

// The IBS/CBS rule register's save: natures framed and without blanks,
// unknown natures refused with nothing saved, priorities from the criteria
// (the default issuer regime counts), a fixed priority kept.
TEST_F(RegrasICMS, RegrasIBSCBSDoCadastro)
{
    fixtures::sql({"insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                   " values (3, '5405', 'VENDA ST', 2)",
                   "update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 3 where ID_NF_COMERCIO = 100"});
    fixtures::commit();
    auto& r = dm->IBQ_GrupoProdutoIBS_CBS;
    struct Caso {
        int id;
        QVariantMap valores;
        const char* naturezas;  // as stored
        const char* prioridade;
        const char* recusa;
    };
    const Caso casos[] = {
        {11, {{"ID_GRUPO_IBS_CBS", 3}, {"ID_REGIME_TRIB_EMIT", 3}, {"CD_NAT_OPERACAO", "5102; 5405"}, {"DT_VALIDADE_INICIAL", QDate(2026, 1, 1)}},
         ";5102;5405;", "2", nullptr},
        {12, {{"ID_REGIME_TRIB_EMIT", QVariant()}}, "", "16", nullptr},
        {13, {{"ST_FIXAR_PRIORIDADE", "S"}, {"NO_PRIORIDADE", 7}, {"ID_GRUPO_IBS_CBS", 3}}, "", "7", nullptr},
        {14, {}, "", "8", nullptr},
        {15, {{"CD_NAT_OPERACAO", "5102;9999"}}, nullptr, nullptr,
         "Não foi encontrado o código interno 9999 na tabela de naturezas de operação."},
    };
    for (const Caso& c : casos) {
        r.insert();
        poe(r, "ID_REGRA_IBS_CBS", c.id);
        poe(r, "ID_CLASS_TRIB_IBS_CBS", 1);
        for (auto it = c.valores.begin(); it != c.valores.end(); ++it)
            r.setFieldValue(it.key(), it.value());
        bool recusado = false;
        const QStringList textos = grava(r, &recusado);
        if (c.recusa) {
            EXPECT_TRUE(recusado) << c.id;
            EXPECT_EQ(textos, QStringList{QString::fromUtf8(c.recusa)}) << c.id;
            r.cancel();
            continue;
        }
        ASSERT_FALSE(recusado) << c.id << textos.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(campo(r, "CD_NAT_OPERACAO"), QString::fromLatin1(c.naturezas)) << c.id;
        EXPECT_EQ(campo(r, "NO_PRIORIDADE"), QString::fromLatin1(c.prioridade)) << c.id;
    }
    r.applyUpdates();
    shared::mainConnection().IBTransaction.commitRetaining();
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from TAB_REGRA_IBS_CBS where ID_REGRA_IBS_CBS = 15")),
              QStringLiteral("0"));
    // The operation of type 5405 finds the most specific rule.
    EXPECT_EQ(RetornaRegraIBSCBSItem(1000, shared::mainConnection().IBDezeridi), 11);
}

TEST_F(RegrasICMS, CorpoDaRegraDoICMS)
{
    auto& r = dm->IBQ_Regra_ICMS;
    struct Caso {
        const char* nome;
        const char* csosn;
        const char* benef;
        const char* cstIpi;
        const char* enquadramento;
        const char* mensagem;  // empty: saved
    };
    const Caso casos[] = {
        {"vazia", "", "", "", "", ""},
        {"csosn", "104", "", "", "", "Código de Situação no Simples Nacional inválido. Aceita apenas os códigos 101, 102, 103, "
                                     "201, 202, 203, 300, 400, 500 ou 900."},
        {"benef_9", "101", "SP1234567", "", "", "Código de Benefício Fiscal inválido. Vide observações deste campo na aba 3."},
        {"benef_sem", "", "SEM CBENEF", "", "", ""},
        {"benef_8", "", "SP123456", "", "", ""},
        {"cst50_zero", "", "", "50", "0", ""},
        {"cst50_vazio", "", "", "50", "", ""},
        {"cst50_301", "", "", "50", "301", "Para IPI com este CST o Código de Enquadramento não deve ser informado"},
        {"cst50_999", "", "", "50", "999", ""},
        {"cst02_300", "", "", "02", "300", "Para IPI com CST 02 ou 52 o Código de Enquadramento deve estar na faixa de 301 a 399"},
        {"cst02_301", "", "", "02", "301", ""},
        {"cst54_100", "", "", "54", "100", "Para IPI com CST 04 ou 54 o Código de Enquadramento deve estar na faixa de 001 a 099"},
        {"cst04_001", "", "", "04", "001", ""},
        {"cst55_200", "", "", "55", "200", "Para IPI com CST 05 ou 55 o Código de Enquadramento deve estar na faixa de 101 a 199"},
        {"enquadramento_letras", "", "", "02", "3A1", "O Código de Enquadramento Legal do IPI informado não é válido."},
    };
    int id = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        r.insert();
        for (const char* f : {"ST_CARGA_MEDIA", "ST_BASE_REAL_ICMS_ST", "ST_BASE_REAL_DIFAL", "ST_USAR_ALIQ_EFET_ICMS_DIFAL",
                              "ST_EXISTE_CONVENIO_PROTOCOLO"})
            EXPECT_EQ(campo(r, f), QStringLiteral("N")) << f;
        EXPECT_EQ(r.fieldByName(QStringLiteral("PO_ICMS_UF_DEST")).asDecimal(), platform::Decimal(0));
        EXPECT_EQ(r.fieldByName(QStringLiteral("PO_ICMS_INTER")).asDecimal(), platform::Decimal(0));
        poe(r, "ID_REGRA_ICMS", ++id);
        poe(r, "DS_REGRA_ICMS", QStringLiteral("REGRA"));
        poe(r, "ID_TRIBUT_ICMS", 1);
        auto texto = [](const char* v) { return *v ? QVariant(QString::fromUtf8(v)) : QVariant(); };
        poe(r, "CD_CSOSN", texto(c.csosn));
        poe(r, "CD_BENEF", texto(c.benef));
        poe(r, "CD_CST_IPI", texto(c.cstIpi));
        poe(r, "CD_ENQUADRAMENTO_IPI", texto(c.enquadramento));
        bool recusado = false;
        const QStringList textos = grava(r, &recusado);
        EXPECT_EQ(recusado, *c.mensagem != 0);
        if (*c.mensagem) {
            EXPECT_EQ(textos, QStringList{QString::fromUtf8(c.mensagem)});
            r.cancel();
        }
    }
    r.cancelUpdates();
}

TEST_F(RegrasICMS, GruposDoICMSEEstados)
{
    fixtures::sql({"insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS, ST_SITUACAO_APP) values (1, 'GERAL', '1')",
                   "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS, ST_SITUACAO_APP) values (2, 'OUTRO', '4')"});
    fixtures::commit();
    auto& g = dm->IBQ_Grupo_ICMS;
    g.close();
    g.open();
    g.fetchAll();
    for (g.first(); !g.eof() && campo(g, "ID_GRUPO_ICMS") != QLatin1String("1"); g.next()) {}
    g.edit();
    poe(g, "DS_GRUPO_ICMS", QStringLiteral("GERAL 2"));
    bool recusado = false;
    grava(g, &recusado);
    EXPECT_EQ(campo(g, "ST_SITUACAO_APP"), QStringLiteral("3"));
    Script::clearShown();
    EXPECT_THROW(g.remove(), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Antes de excluir este registro faça a exclusão no APP"));
    for (g.first(); !g.eof() && campo(g, "ID_GRUPO_ICMS") != QLatin1String("2"); g.next()) {}
    EXPECT_NO_THROW(g.remove());

    // Ordinary states save; a reserved (negative) row is refused.
    auto& e = dm->IBQ_Estado;
    e.first();
    e.edit();
    poe(e, "PO_ALIQ_ICMS", QVariant::fromValue(platform::Decimal::fromSql(QStringLiteral("18.00"))));
    EXPECT_TRUE(grava(e, &recusado).isEmpty());
    EXPECT_FALSE(recusado);
    e.insert();
    poe(e, "SG_ESTADO", QStringLiteral("-1"));
    poe(e, "NM_ESTADO", QStringLiteral("RESERVADO"));
    poe(e, "ID_ST_ESTADO", 2);
    EXPECT_EQ(grava(e, &recusado), QStringList{QStringLiteral("Este Registro é reservado pelo sistema.\r     Alteração não permitida")});
    EXPECT_TRUE(recusado);
}

}  // namespace
