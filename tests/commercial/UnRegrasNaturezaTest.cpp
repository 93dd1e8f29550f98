#include "Fixtures.h"

#include "commercial/UnRegrasNatureza.h"
#include "data/UnDmDezeridi.h"
#include "platform/db/Error.h"
#include "platform/db/Migrations.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"

#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::ui::Script;

namespace {

// Type 1 "VENDA" (code "101") is stored; CFOPs 5102 (exit) and 5202 (a
// return) exist; user 0 belongs to the sales department only.
class RegrasNatureza : public testsupport::DatabaseSuite {
public:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"TAB_NAT_OPERACAO", "FIX_CFOP", "TAB_CONVERTE_NATUREZA", "FIX_TP_OPERACAO"});
        fixtures::sql({"insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) "
                       "values (1, '101', 'VENDA', 2)",
                       "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('5102', 2)",
                       "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('5202', 4)",
                       // A user of an ordinary group: the administrators reach every type.
                       "update or insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (2, 'VENDAS')"
                       " matching (ID_GR_USUARIO)",
                       "update SIS_USUARIO set ID_GR_USUARIO = 2, ST_COMPRA = 'N', ST_COMERCIAL = 'S', ST_OPERACIONAL = 'N', "
                       "ST_FINANCEIRO = 'N', ST_FATURAMENTO = 'N', ST_OS = 'N', ST_ADMINISTRATIVO = 'N', ST_RH = 'N' "
                       "where ID_USUARIO = 0"});
        fixtures::commit();
        shared::setLogUserSource([] { return 0; });
        Script::install();
        dm = std::make_unique<TDmDezeridi>();
        commercial::InstalaRegrasNatureza(*dm);
        dm->IBQ_Nat_Operacao.open();
        dm->IBQ_Nat_Operacao.fetchAll();
    }
    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // A new exit type 2 "TRANSFERENCIA" (code "102") usable by sales,
    // printing off: it saves as it stands.
    void nova()
    {
        auto& n = dm->IBQ_Nat_Operacao;
        n.insert();
        poe("ID_NAT_OPERACAO", 2);
        poe("CD_INTERNO", QStringLiteral("102"));
        poe("NM_NATUREZA_INTERNO", QStringLiteral("TRANSFERENCIA"));
        poe("ID_TP_MOV_ESTOQUE", 2);
        poe("ST_COMERCIAL", QStringLiteral("S"));
        poe("ST_IMPRIME_NOTA", QStringLiteral("N"));
    }
    void poe(const char* campo, const QVariant& v) { dm->IBQ_Nat_Operacao.setFieldValue(QString::fromLatin1(campo), v); }
    QString campo(const char* nome) { return dm->IBQ_Nat_Operacao.fieldByName(QString::fromLatin1(nome)).asString(); }

    template <typename F>
    QStringList roda(F acao, bool* recusado)
    {
        Script::clearShown();
        *recusado = false;
        try {
            acao();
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

TEST_F(RegrasNatureza, NovaNaturezaTemOsPadroes)
{
    dm->IBQ_Nat_Operacao.insert();
    for (const char* c : {"ST_IMPRIME_NOTA", "ST_CALCULAR_IMPOSTOS", "ST_ATIVA"})
        EXPECT_EQ(campo(c), QStringLiteral("S")) << c;
    EXPECT_EQ(campo("CT_FRETE"), QStringLiteral("I"));
    EXPECT_EQ(campo("QT_COPIAS"), QStringLiteral("1"));
    EXPECT_EQ(dm->IBQ_Nat_Operacao.fieldByName(QStringLiteral("VL_MULTIPLICADOR_PRECO")).asDecimal(), platform::Decimal(1));
    EXPECT_EQ(dm->IBQ_Nat_Operacao.fieldByName(QStringLiteral("VL_FATOR_ATIPICA")).asDecimal(), platform::Decimal(1));
    EXPECT_TRUE(dm->IBQ_Nat_Operacao.fieldByName(QStringLiteral("ID_CLASSE_OPERACAO")).isNull()) << "no class";
    EXPECT_EQ(campo("ID_INDIC_INTERMEDIADOR"), QStringLiteral("-449"));
    EXPECT_EQ(campo("ID_TP_PRECO"), QStringLiteral("6")) << "the product's sale price";
    for (const char* c : {"ST_EXIGIR_LOTE_FABRIC", "ST_EXPORTAR_TRALVENA", "ST_FINANCEIRO", "ST_TRIB_ICMS", "ST_TRIB_IBS_CBS",
                          "ST_RH", "ST_NAO_CRIAR_VINCULO_DO_ORIGEM", "ST_DEVOLUCAO_COMPRA"})
        EXPECT_EQ(campo(c), QStringLiteral("N")) << c;
    dm->IBQ_Nat_Operacao.cancel();
}

// Each case breaks one rule of a type that would otherwise save; the
// refusal names it and the row stays in its edit.
TEST_F(RegrasNatureza, GravarRecusaNaOrdemComAMensagemDoPasso)
{
    struct Caso {
        const char* nome;
        std::function<void(RegrasNatureza&)> muda;
        const char* mensagem;
    };
    using R = RegrasNatureza;
    const QByteArray classeInexistente = commercial::kClasseOperacaoInexistente.toUtf8();  // alive through the loop
    const Caso casos[] = {
        {"descricao", [](R& t) { t.poe("NM_NATUREZA_INTERNO", QStringLiteral("VENDA")); },
         "Já existe uma Natureza de Operação com mesma Descrição Interna."},
        {"classe_inexistente", [](R& t) { t.poe("ID_CLASSE_OPERACAO", 91); },
         classeInexistente.constData()},
        {"cfop2_st", [](R& t) { t.poe("ID_MODELO_DOC_FISCAL", 1); t.poe("ST_CFOP2_ST", QStringLiteral("S")); },
         "Informe o 2º CFOP na aba Opções para Impressão."},
        {"intermediador", [](R& t) { t.poe("NO_CNPJ_INTERMEDIADOR", QStringLiteral("11222333000180")); },
         "O CNPJ do Intermediador não é válido"},
        {"motivo", [](R& t) { t.poe("ST_FINANCEIRO", QStringLiteral("S")); }, "Informe o Motivo Financeiro"},
        {"modelo",
         [](R& t) {
             t.poe("ST_NOTA_EMPRESA", QStringLiteral("S"));
             t.poe("ST_IMPRIME_NOTA", QStringLiteral("S"));
         },
         "Informe o Modelo para Impressão"},
        {"entrada_venda", [](R& t) { t.poe("ID_TP_MOV_ESTOQUE", 1); t.poe("ST_ESTAT_VENDA", QStringLiteral("S")); },
         "O tipo especial Venda é permitido apenas para saídas do estoque"},
        {"entrada_perda", [](R& t) { t.poe("ID_TP_MOV_ESTOQUE", 5); t.poe("ST_PERDA", QStringLiteral("S")); },
         "O tipo especial Perda/Descarte é permitido apenas para saídas do estoque"},
        {"saida_compra", [](R& t) { t.poe("ST_HIST_COMPRA", QStringLiteral("S")); },
         "O tipo especial Compra é permitido apenas para entradas no estoque"},
        {"saida_importacao", [](R& t) { t.poe("ID_TP_MOV_ESTOQUE", 4); t.poe("ST_SOMAR_ICMS", QStringLiteral("S")); },
         "O tipo especial Importação é permitido apenas para entradas no estoque"},
        {"armazenagem_saida", [](R& t) { t.poe("ST_ATUALIZA_ESTOQUE_ARMAZENAGEM", QStringLiteral("S")); },
         "Informe o Motivo do Movimento para saída da Armazenagem."},
        {"armazenagem_entrada",
         [](R& t) {
             t.poe("ID_TP_MOV_ESTOQUE", 1);
             t.poe("ST_ATUALIZA_ESTOQUE_ARMAZENAGEM", QStringLiteral("S"));
             t.poe("ID_MOTIVO_SAIDA_ARMAZENAGEM", 3);
         },
         "Informe o Local da Saída da Armazenagem."},
        {"governo", [](R& t) { t.poe("ID_TP_ENTE_GOVERNAMENTAL", 1); },
         "Quando estiver preenchido o Tipo de Ente Governamental na aba 1B deve preencher também o Tipo de Operação "
         "Governamental."},
        {"cfop_inexistente", [](R& t) { t.poe("CD_CFOP3", QStringLiteral("5999")); }, "A CFOP 5999 na aba 4 não é válida"},
        {"finalidade_devolucao", [](R& t) { t.poe("ID_FINALIDADE_NFE", -292); t.poe("CD_CFOP5", QStringLiteral("5102")); },
         "A CFOP 5102 na aba 4 não é válida para esta Finalidade de Emissão da NF-e ( Devolução )"},
        {"cfop_devolucao", [](R& t) { t.poe("CD_CFOP", QStringLiteral("5202")); },
         "A CFOP 5202 ( Devolução ) na aba 4 não é válida para esta Finalidade de Emissão da NF-e"},
        {"sped_vista", [](R& t) { t.poe("ST_SPED_PIS_COFINS", QStringLiteral("S")); },
         "Informe a Conta contábil para operações a vista para a geração do arquivo EFD Contribuições"},
        {"sped_prazo", [](R& t) { t.poe("ST_SPED_PIS_COFINS", QStringLiteral("S")); t.poe("ID_PLANO_CONTA_CONTAB", 1); },
         "Informe a Conta contábil para operações a prazo para a geração do arquivo EFD Contribuições"},
        {"k230", [](R& t) { t.poe("ID_TP_REGISTRO_SPED", -351); },
         "Para gerar o registro K230 do Sped o tipo de movimento do estoque deve ser de Entrada"},
        {"k280", [](R& t) { t.poe("ID_TP_REGISTRO_SPED", -353); t.poe("ID_TP_MOV_ESTOQUE", 3); },
         "Para gerar o registro K280 do Sped o tipo de movimento do estoque deve ser de Entrada ou Saída"},
        {"departamentos", [](R& t) { t.poe("ST_COMERCIAL", QStringLiteral("N")); },
         "Marque pelo menos uma opção no quadro de Departamentos que podem ter acesso, na aba 1 Dados Gerais"},
        {"auvo", [](R& t) { t.poe("ST_SINCRONIZAR_SISTEMA_AUVO", QStringLiteral("S")); t.poe("CD_TIPO_TAREFA_AUVO", 4); },
         "Informe os parâmetros para integração com o Sistema Auvo ou desmarque esta opção"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        nova();
        c.muda(*this);
        bool recusado = false;
        const QStringList textos = roda([&] { dm->IBQ_Nat_Operacao.post(); }, &recusado);
        EXPECT_TRUE(recusado);
        ASSERT_FALSE(textos.isEmpty());
        EXPECT_EQ(textos.last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(dm->IBQ_Nat_Operacao.state(), platform::db::DataSetState::Insert);
        dm->IBQ_Nat_Operacao.cancel();
    }
}

// A database whose types point at classes that do not exist (0 was once
// written for "no class") takes the foreign key: those types lose their
// class, the others keep theirs, and from then on the database refuses a
// class in use deleted or a type pointing nowhere.
TEST_F(RegrasNatureza, ClassesQueNaoExistemSaemEAChaveEstrangeiraPassaAValer)
{
    platform::db::Database db;
    db.setDatabaseName(testsupport::freshDatabase(QStringLiteral("natureza-classe")));
    db.setOptions({});
    auto roda = [&db](const QString& sql) {
        platform::db::Transaction tr(&db);
        platform::db::Query q(&db, &tr);
        q.setSql(sql);
        q.exec();
        tr.commit();
    };
    auto le = [&db](const QString& sql) {
        platform::db::Transaction tr(&db);
        platform::db::Query q(&db, &tr);
        q.setSql(sql);
        q.open();
        return q.field(0).isNull() ? QStringLiteral("null") : q.field(0).asString();
    };
    // The database as a customer has it before the constraint.
    roda(QStringLiteral("alter table TAB_NAT_OPERACAO drop constraint FK_TAB_NAT_OPERACAO_CLASSE"));
    roda(QStringLiteral("delete from SIS_MIGRACAO where NM_MIGRACAO starting with '0245_' or NM_MIGRACAO starting with '0246_'"));
    roda(QStringLiteral("insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (5, 'Revenda')"));
    const char* classes[] = {"5", "0", "91", "null"};  // of types 1 to 4
    for (int tipo = 1; tipo <= 4; ++tipo)
        roda(QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
                            "ID_CLASSE_OPERACAO) values (%1, 'T%1', 'TIPO %1', 2, %2)")
                 .arg(tipo)
                 .arg(QLatin1String(classes[tipo - 1])));

    EXPECT_EQ(platform::db::MigrationRunner().apply(db).size(), 2);
    EXPECT_EQ(le(QStringLiteral("select list(ID_NAT_OPERACAO || ':' || coalesce(ID_CLASSE_OPERACAO, '-'), ' ') from "
                                "(select * from TAB_NAT_OPERACAO order by ID_NAT_OPERACAO)")),
              QStringLiteral("1:5 2:- 3:- 4:-"));

    const struct {
        const char* nome;
        const char* sql;
    } recusados[] = {
        {"class_in_use_deleted", "delete from TAB_CLASSE_OPERACAO where ID_CLASSE_OPERACAO = 5"},
        {"type_saved_with_unknown_class", "update TAB_NAT_OPERACAO set ID_CLASSE_OPERACAO = 92 where ID_NAT_OPERACAO = 4"},
    };
    for (const auto& r : recusados) {
        SCOPED_TRACE(r.nome);
        try {
            roda(QString::fromLatin1(r.sql));
            ADD_FAILURE() << "accepted";
        } catch (const platform::db::DatabaseError& e) {
            EXPECT_TRUE(e.isForeignKeyViolation()) << e.message().toStdString();
        }
    }
    db.disconnect();
}

TEST_F(RegrasNatureza, GravarCorrigeEAvisaSemRecusar)
{
    nova();
    poe("ST_TRIB_ICMS", QStringLiteral("S"));
    poe("ID_MODELO_DOC_FISCAL", 55);
    poe("CD_CFOP", QStringLiteral("5102"));
    poe("ST_COMERCIAL", QStringLiteral("N"));
    poe("ST_FATURAMENTO", QStringLiteral("S"));
    // A new type keeps its print box ticked, but not for the firm's own
    // document the register shows it off: no model is asked for.
    poe("ST_IMPRIME_NOTA", QStringLiteral("S"));
    ASSERT_EQ(campo("ST_NOTA_EMPRESA"), QStringLiteral("N"));
    bool recusado = false;
    const QStringList textos = roda([&] { dm->IBQ_Nat_Operacao.post(); }, &recusado);
    EXPECT_FALSE(recusado);
    ASSERT_EQ(textos.size(), 4) << textos.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(textos[0], QStringLiteral("A opção de exigir endereço de faturamento foi marcada para fazer o cálculo do ICMS"));
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("IMPORTANTE: Antes de usar esta nova Natureza de Operação")));
    // Only a screen already open misses the new type: no restart of the program.
    EXPECT_TRUE(textos[1].contains(QStringLiteral("em uma tela do Quorvel Zodurad que já esteja aberta, feche essa tela")))
        << textos[1].toStdString();
    EXPECT_TRUE(textos[2].startsWith(QStringLiteral("A partir de 01/01/2026 as NF-e precisam apresentar")));
    EXPECT_TRUE(textos[3].startsWith(QStringLiteral("IMPORTANTE: o atual usuário logado não pertence")));
    EXPECT_EQ(campo("ST_EXIGIR_ENDERECO"), QStringLiteral("S"));
    EXPECT_EQ(campo("ST_TRIB_IBS_CBS"), QStringLiteral("S"));

    // The stored type renamed to its own description (with a quote) saves,
    // and the user of its department gets no warning.
    auto& n = dm->IBQ_Nat_Operacao;
    for (n.first(); !n.eof() && campo("ID_NAT_OPERACAO") != QLatin1String("1"); n.next()) {}
    n.edit();
    poe("NM_NATUREZA_INTERNO", QStringLiteral("VENDA D'ÁGUA"));
    poe("ST_COMERCIAL", QStringLiteral("S"));
    const QStringList edicao = roda([&] { n.post(); }, &recusado);
    EXPECT_FALSE(recusado) << edicao.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(edicao.isEmpty()) << edicao.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(RegrasNatureza, ListaDeCodigosInternos)
{
    fixtures::sql({"insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) "
                   "values (3, '102', 'DEVOLUCAO', 1)"});
    struct Caso {
        const char* lista;
        bool aceita;
        const char* ausente;
    };
    const Caso casos[] = {
        {";101;102", true, ""},      {";101;102;", true, ""},  {"; 101 ;102;", true, ""},
        {";101;;102", false, ""},    {";101;103;102", false, "103"}, {";1'1;", false, "1'1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        Script::clearShown();
        EXPECT_EQ(commercial::FValidarNatOperacoes(QString::fromUtf8(c.lista)), c.aceita);
        if (c.aceita) {
            EXPECT_TRUE(Script::shown().empty());
        } else {
            ASSERT_EQ(Script::shown().size(), 1u);
            EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Não foi encontrado o código interno ") + QString::fromUtf8(c.ausente)
                                                   + QStringLiteral(" na tabela de naturezas de operação."));
            EXPECT_EQ(Script::shown()[0].icon, platform::ui::Icon::Warning);
        }
    }
}

TEST_F(RegrasNatureza, ConversoesExigemCNPJOuCPFValidoETiposDeOperacaoUmaDescricao)
{
    struct Caso {
        const char* cnpj;
        bool aceito;
    };
    const Caso casos[] = {{"11222333000181", true}, {"1122233300018", false}, {"11222333000182", false},
                          {"12ABC34501DE35", true}, {"12ABC34501DE36", false},
                          // a rule the capture stored for a CPF supplier saves again
                          {"52998224725", true}, {"52998224726", false}};
    for (DataSet* ds : {&dm->IBQ_Conversao_Natureza, &dm->IBQ_Converte_Cfop}) {
        ds->open();
        for (const Caso& c : casos) {
            SCOPED_TRACE(ds->objectName.toStdString() + " " + c.cnpj);
            ds->insert();
            ds->setFieldValue(ds->fieldDefs()[0].name, 1);
            ds->setFieldValue(QStringLiteral("NO_CNPJ_CPF"), QString::fromLatin1(c.cnpj));
            for (const char* outro : {"DS_NATUREZA", "CD_CFOP", "CD_NOSSO_CFOP"})
                if (ds->findFieldDef(QString::fromLatin1(outro)))
                    ds->setFieldValue(QString::fromLatin1(outro), QStringLiteral("5102"));
            if (ds->findFieldDef(QStringLiteral("ID_NAT_OPERACAO")))
                ds->setFieldValue(QStringLiteral("ID_NAT_OPERACAO"), 1);
            bool recusado = false;
            const QStringList textos = roda([&] { ds->post(); }, &recusado);
            EXPECT_EQ(recusado, !c.aceito);
            if (!c.aceito) {
                EXPECT_EQ(textos, QStringList{QStringLiteral("Número do CNPJ incorreto !")});
            }
            if (ds->state() != platform::db::DataSetState::Browse)
                ds->cancel();
        }
        ds->cancelUpdates();
    }
    auto& tipos = dm->IBQ_Fix_TP_Operacao;
    tipos.open();
    tipos.insert();
    tipos.setFieldValue(QStringLiteral("ID_TP_OPERACAO"), 1);
    bool recusado = false;
    EXPECT_EQ(roda([&] { tipos.post(); }, &recusado), QStringList{QStringLiteral("Informe o Tipo de Serviço")});
    EXPECT_TRUE(recusado);
}

}  // namespace
