/*
 * Runs the operation search against known rows and compares the ids found, their order and the
 * totals. The suite inserts persons, types and phases once; reinicia() rebuilds operations 1, 2
 * and 3 and the user before every test. A test then changes rows, commits, fills a
 * CriteriosPesquisaOperacao and calls pesquisa(), which leaves its result in the member lista.
 * Sorting and marking work on that same list afterwards, with no new search. recusa() wraps a call
 * that is expected to be refused and returns its message.
 */
#include "commercial/Fixtures.h"
#include "shared/UnDatas.h"
#include "commercial/UnPesquisaOperacaoComercial.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include <QDate>
#include <functional>
#include <gtest/gtest.h>

namespace {

using commercial::CriteriosPesquisaOperacao;
using commercial::LiberacaoPesquisa;
using commercial::OrdemPesquisa;
using commercial::SituacaoPesquisa;
using commercial::TipoEspecialPesquisa;
using commercial::UsuarioPesquisa;
using fixtures::sql;
using platform::db::MemoryTable;
using platform::ui::Script;

// User 7 reaches types 10 (sale, class 901) and 11 (purchase, class 902);
// type 12 is not his. Operations 1 and 2 are of type 10, alike but for
// what each case changes; operation 3, of type 12, is like operation 1 in
// every case, so it shows the allowed types hold in every search.
class PesquisaOperacao : public testsupport::DatabaseSuite {
protected:
    // Runs once for the suite, so tests must leave these rows as they are; reinicia() does not
    // restore them. Types 10 and 12 differ only in id, code and name, which leaves the rows of
    // TMP_NAT_OPERACAO_USUARIO as the one reason why user 7 finds the first and not the second.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // Phase 905 is released and belongs to department -344; phase 906 is neither. The phase,
        // release and department criteria rest on this pair. Person 4, the carrier, also serves as
        // the seller.
        sql({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'EMPRESA', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'ANA', 'ANA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (3, 'BRUNO', 'BRUNO', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_TRANSPORT) values (4, 'TRANSP', 'TRANSP', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (5, 'FILIAL', 'FILIAL', 'S')",
            "update or insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (901, 'VENDAS')",
            "update or insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (902, 'COMPRAS')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_CLASSE_OPERACAO, ST_ESTAT_VENDA, ST_COMISSAO, ID_SUGERIR_COMISSAO) values (10, 'V', 'Venda', 2, 901, 'S', 'S', 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_CLASSE_OPERACAO, ST_HIST_COMPRA) values (11, 'C', 'Compra', 1, 902, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_CLASSE_OPERACAO, ST_ESTAT_VENDA, ST_COMISSAO, ID_SUGERIR_COMISSAO) values (12, 'X', 'Outra', 2, 901, 'S', 'S', 1)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 10)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 11)",
            "insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, ST_LIBERADO_COMERCIAL,"
            " ID_DEPTO_EMPRESA) values (905, 'APROVADO', 'S', -344)",
            "insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, ST_LIBERADO_COMERCIAL,"
            " ID_DEPTO_EMPRESA) values (906, 'EM ANALISE', 'N', -349)",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        reinicia();
    }
    // Operations 1, 2 and 3 as described above, the user 7 without limits.
    void reinicia()
    {
        Script::clearShown();
        // The tables that tests add rows to are emptied along with the headers. A serial, NF-e or
        // log entry of one case would otherwise match in the next.
        fixtures::limpa({"MOV_NF_COMERCIO_SERIE", "MOV_NFE", "MOV_LOG_CONTROLE", "MOV_NF_COMERCIO"});
        // The id is the document number too, and the value is a hundred times the id: 100, 200 and
        // 300. One arg(id) fills both %1, since QString::arg replaces every occurrence of the
        // lowest marker.
        for (int id : {1, 2, 3})
            sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE,"
                               " ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF,"
                               " VL_TOTAL_NF) values (%1, 1, 2, %2, 2, 1, '2026-03-10', %1, '1', %3)")
                    .arg(id)
                    .arg(id == 3 ? 12 : 10)
                    .arg(id * 100));
        fixtures::commit();
        // A new object drops limits set earlier, such as vendedorRestrito. Module -344 is the
        // department of phase 905, so the search for what is pending in the user's department
        // finds that phase and not 906.
        usuario = UsuarioPesquisa{};
        usuario.codusuario = 7;
        usuario.modulos = {-344};
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // The ids found, in the list's order, joined by ",".
    QString pesquisa(const CriteriosPesquisaOperacao& c)
    {
        // The search replaces the rows of lista, or throws SilentAbort and leaves them as they
        // were. The totals it returns are dropped here; tests that need them call it directly.
        commercial::PesquisaOperacoes(commercial::transacaoGeral(), c, usuario, lista);
        return ids(lista);
    }
    // Reads by row number and not through the current row, as a test may check afterwards which
    // row is current.
    static QString ids(MemoryTable& t)
    {
        QStringList r;
        for (int i = 0; i < t.recordCount(); ++i)
            r << t.valueAt(i, t.fieldIndex(QStringLiteral("id_nf_comercio"))).toString();
        return r.join(QLatin1Char(','));
    }
    // The refusal an action showed; empty when it went through.
    static QString recusa(const std::function<void()>& acao)
    {
        Script::clearShown();
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            // An abort without a message gives <silent>, to keep it apart from success, which is
            // the empty string. Other exceptions are not caught here and fail the test.
            return Script::shown().empty() ? QStringLiteral("<silent>") : Script::shown().back().text;
        }
        return {};
    }
    // Both arguments go into the statement as raw SQL, so text values must bring their own quotes.
    // It does not commit: the caller does, before searching.
    static void muda(const char* conjunto, const char* onde)
    {
        sql(QStringLiteral("update MOV_NF_COMERCIO set %1 where %2").arg(QLatin1String(conjunto), QLatin1String(onde)));
    }
    static QString hoje() { return shared::hoje().toString(QStringLiteral("yyyy-MM-dd")); }

    UsuarioPesquisa usuario;
    MemoryTable lista;
};

// Each criterion alone: the rows make operations 1 and 3 match and 2 not.
TEST_F(PesquisaOperacao, EachCriterionAloneFindsTheMatchingOperationOnly)
{
    using C = CriteriosPesquisaOperacao;
    // An empty final date means the initial day alone: from 2026-03-10, operation 2 on the 11th is
    // out. For the cancellation, which has a time, the last day runs to midnight: 2026-03-31 18:30
    // is found, 2026-04-01 00:00 is not.
    const struct {
        const char* name;
        // The updates change operation 2 alone or all but 2. Where the type is the point, 2 moves
        // to type 11, which the user also reaches, so it is the criterion that leaves it out and
        // not the user's limits. An operation without a phase counts as not released, which is why
        // 2 alone gets phase 905 in that row.
        std::vector<const char*> fixture;  // statements run before the search
        // The series is trimmed and upper-cased, so " a1 " finds A1; the number is trimmed, so "
        // 1" finds document 1. statusAuvo is not the stored code: 1 finds operations with no
        // status, and 9 finds status 99.
        std::function<void(C&)> criterio;
    } rows[] = {
        {"serie_upper_cased", {"update MOV_NF_COMERCIO set DS_SERIE_NF = 'A1' where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.serie = QStringLiteral(" a1 "); }},
        {"ref_cliente_quote", {"update MOV_NF_COMERCIO set DS_PEDIDO_CLIENTE = 'P''1' where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.refCliente = QStringLiteral("P'1"); }},
        {"volume", {"update MOV_NF_COMERCIO set DS_NUMERO = 'V9' where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.noVolume = QStringLiteral("V9"); }},
        {"numero_documento", {}, [](C& c) { c.noDocumento = QStringLiteral(" 1"); }},
        {"nossa_ref", {"update MOV_NF_COMERCIO set DS_NOSSO_PEDIDO = 'N1' where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.nossaRef = QStringLiteral("N1"); }},
        {"codigo_auvo", {"update MOV_NF_COMERCIO set CD_INTERNO_AUVO = 88 where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.codigoAuvo = QStringLiteral("88"); }},
        {"serie_equipamento",
         {"insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, NO_SERIE) values (1, 1, 'SN1')",
          "insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, NO_SERIE) values (3, 3, 'SN1')",
          "insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, NO_SERIE) values (2, 2, 'SN2')"},
         [](C& c) { c.noSerieEquip = QStringLiteral("SN1"); }},
        {"emissao", {"update MOV_NF_COMERCIO set DT_EMISSAO = '2026-04-01' where ID_NF_COMERCIO = 2"},
         [](C& c) { c.emissao = {QDate(2026, 3, 1), QDate(2026, 3, 31)}; }},
        {"emissao_final_empty_is_the_initial", {"update MOV_NF_COMERCIO set DT_EMISSAO = '2026-03-11' where ID_NF_COMERCIO = 2"},
         [](C& c) { c.emissao = {QDate(2026, 3, 10), QDate()}; }},
        {"entrada_saida",
         {"update MOV_NF_COMERCIO set DT_SAIDA_ENTRADA = '2026-03-05' where ID_NF_COMERCIO <> 2",
          "update MOV_NF_COMERCIO set DT_SAIDA_ENTRADA = '2026-02-05' where ID_NF_COMERCIO = 2"},
         [](C& c) { c.entradaSaida = {QDate(2026, 3, 1), QDate(2026, 3, 31)}; }},
        {"cancelamento_last_day_counts_whole",
         {"update MOV_NF_COMERCIO set DH_CANCEL_NFE = '2026-03-31 18:30' where ID_NF_COMERCIO <> 2",
          "update MOV_NF_COMERCIO set DH_CANCEL_NFE = '2026-04-01 00:00' where ID_NF_COMERCIO = 2"},
         [](C& c) { c.cancelamento = {QDate(2026, 3, 1), QDate(2026, 3, 31)}; }},
        {"doc_origem", {"update MOV_NF_COMERCIO set DT_DOC_ORIGEM = '2026-01-02' where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.docOrigem = {QDate(2026, 1, 1), QDate(2026, 1, 31)}; }},
        {"nossa_empresa", {"update MOV_NF_COMERCIO set ID_EMPRESA = 5 where ID_NF_COMERCIO = 2"},
         [](C& c) { c.nossaEmpresa = 1; }},
        {"remetente", {"update MOV_NF_COMERCIO set ID_DESTINATARIO_REMETENTE = 3 where ID_NF_COMERCIO = 2"},
         [](C& c) { c.remetenteDestinatario = 2; }},
        {"transportador", {"update MOV_NF_COMERCIO set ID_TRANSPORTADORA = 4 where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.transportador = 4; }},
        {"vendedor", {"update MOV_NF_COMERCIO set ID_VENDEDOR = 4 where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.vendedor = 4; }},
        {"natureza", {"update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 11 where ID_NF_COMERCIO = 2"}, [](C& c) { c.natureza = 10; }},
        {"classe", {"update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 11 where ID_NF_COMERCIO = 2"}, [](C& c) { c.classeOperacao = 901; }},
        {"tipo_movimento", {"update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 1 where ID_NF_COMERCIO = 2"},
         [](C& c) { c.tipoMovimento = 2; }},
        {"tipo_especial_venda", {"update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 11 where ID_NF_COMERCIO = 2"}, [](C& c) { c.tipoEspecial = TipoEspecialPesquisa::Venda; }},
        {"situacao_cancelado", {"update MOV_NF_COMERCIO set ID_ST_NF = 4 where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.situacao = SituacaoPesquisa::Cancelado; }},
        {"importado_xml_hoje",
         {"insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_REGISTRO)"
          " values (1, 19, current_timestamp, 1)",
          "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_REGISTRO)"
          " values (3, 19, current_timestamp, 3)",
          "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_REGISTRO)"
          " values (2, 19, current_timestamp - 2, 2)"},
         [](C& c) { c.situacao = SituacaoPesquisa::ImportadoXML; }},
        {"fase", {"update MOV_NF_COMERCIO set ID_SITUACAO_ORCAMENTO = 905 where ID_NF_COMERCIO <> 2",
                  "update MOV_NF_COMERCIO set ID_SITUACAO_ORCAMENTO = 906 where ID_NF_COMERCIO = 2"},
         [](C& c) { c.faseProcesso = 905; }},
        {"pendente_no_meu_depto",
         {"update MOV_NF_COMERCIO set ID_SITUACAO_ORCAMENTO = 905 where ID_NF_COMERCIO <> 2",
          "update MOV_NF_COMERCIO set ID_SITUACAO_ORCAMENTO = 906 where ID_NF_COMERCIO = 2"},
         [](C& c) { c.pendenteDepto = true; }},
        {"liberado_comercial",
         {"update MOV_NF_COMERCIO set ID_SITUACAO_ORCAMENTO = 905 where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.liberadoComercial = LiberacaoPesquisa::Liberado; }},
        {"nao_liberado_comercial",
         {"update MOV_NF_COMERCIO set ID_SITUACAO_ORCAMENTO = 905 where ID_NF_COMERCIO = 2"},
         [](C& c) { c.liberadoComercial = LiberacaoPesquisa::NaoLiberado; }},
        {"auvo_sem_tarefa", {"update MOV_NF_COMERCIO set CD_STATUS_TAREFA_AUVO = 5 where ID_NF_COMERCIO = 2"},
         [](C& c) { c.statusAuvo = 1; }},
        {"auvo_status_99", {"update MOV_NF_COMERCIO set CD_STATUS_TAREFA_AUVO = 99 where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.statusAuvo = 9; }},
        {"chave_sem_nfe", {"update MOV_NF_COMERCIO set CD_CHAVE_ACESSO_NFE = '3526' where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.chaveAcesso = QStringLiteral("3526"); }},
        {"calcular_comissao", {"update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 11 where ID_NF_COMERCIO = 2"},
         [](C& c) { c.calcularComissao = true; }},
        {"tipo_comissao", {"update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 11 where ID_NF_COMERCIO = 2"},
         [](C& c) { c.tipoComissao = 1; }},
        {"forma_pagto", {"update MOV_NF_COMERCIO set ID_TP_PAGTO = 3 where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.formaPagto = 3; }},
        {"local_separacao", {"update MOV_NF_COMERCIO set ID_LOCAL_ARMAZENA = 8 where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.localSeparacao = 8; }},
        {"nr_evento", {"update MOV_NF_COMERCIO set ID_ATUALIZA_KIT = 77 where ID_NF_COMERCIO <> 2"},
         [](C& c) { c.nrEvento = QStringLiteral("77"); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        reinicia();
        for (const char* s : row.fixture)
            sql(QString::fromUtf8(s));
        fixtures::commit();
        C todos;
        todos.ordem = OrdemPesquisa::NumeroDocumento;
        // The plain search must still find 1 and 2 after the row's changes. Without this check,
        // operation 2 could be missing below for a reason other than the criterion.
        EXPECT_EQ(pesquisa(todos), QStringLiteral("1,2"));
        C c = todos;
        row.criterio(c);
        EXPECT_EQ(pesquisa(c), QStringLiteral("1"));
    }
}

// Every criterion set here excludes operation 2, which was emitted in 2026 for person 2, is not
// cancelled and has neither NF-e nor serial. The id finds it all the same, with the blanks around
// it trimmed.
TEST_F(PesquisaOperacao, TheIdOverridesEveryCriterionButTheUsersLimits)
{
    CriteriosPesquisaOperacao c;
    c.emissao = {QDate(2020, 1, 1), QDate(2020, 1, 31)};
    c.remetenteDestinatario = 3;
    c.nfeEmpresa = true;
    c.noSerieEquip = QStringLiteral("NENHUM");
    c.situacao = SituacaoPesquisa::Cancelado;
    c.id = QStringLiteral(" 2 ");
    EXPECT_EQ(pesquisa(c), QStringLiteral("2"));

    // A type the user does not reach, or a document of another seller for a
    // restricted user, is not found by its ID either; the list stays.
    c.id = QStringLiteral("3");
    // Operation 3 exists, yet the message is the one for an id that was not found; nothing tells
    // the user that it is there.
    EXPECT_EQ(recusa([&] { pesquisa(c); }), QStringLiteral("Não encontrado documento com este ID"));
    EXPECT_EQ(ids(lista), QStringLiteral("2"));
    muda("ID_VENDEDOR = 4", "ID_NF_COMERCIO = 1");
    fixtures::commit();
    usuario.vendedorRestrito = 4;
    c.id = QStringLiteral("2");
    EXPECT_EQ(recusa([&] { pesquisa(c); }), QStringLiteral("Não encontrado documento com este ID"));
    c.id = QStringLiteral("1");
    EXPECT_EQ(pesquisa(c), QStringLiteral("1"));
    // The seller restriction also holds in a search with no criteria.
    EXPECT_EQ(pesquisa(CriteriosPesquisaOperacao{}), QStringLiteral("1"));
}

// Text with anything but digits is refused with the name of its field. An id must also fit an
// integer: 99999999999 is all digits but above 2147483647. An empty field is not tested, as the
// rows with an empty id get the message about the number.
TEST_F(PesquisaOperacao, IdAndNumberTakeDigitsOnly)
{
    const struct {
        const char* name;
        const char* id;
        const char* numero;
        const char* recusa;
    } rows[] = {
        {"id_with_a_letter", "12a", "", "O campo \"ID do Documento\" aceita apenas números."},
        {"id_injection", "1 or 1=1", "", "O campo \"ID do Documento\" aceita apenas números."},
        {"id_beyond_an_integer", "99999999999", "", "O campo \"ID do Documento\" aceita apenas números."},
        {"number_with_sign", "", "-5", "O campo \"Nº Documento\" aceita apenas números."},
        {"number_injection", "", "1) or (1=1", "O campo \"Nº Documento\" aceita apenas números."},
    };
    // Fills the list with operations 1 and 2, so that the count after each refusal has something
    // to show.
    pesquisa(CriteriosPesquisaOperacao{});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CriteriosPesquisaOperacao c;
        c.id = QString::fromUtf8(row.id);
        c.noDocumento = QString::fromUtf8(row.numero);
        EXPECT_EQ(recusa([&] { pesquisa(c); }), QString::fromUtf8(row.recusa));
        EXPECT_EQ(lista.recordCount(), 2);  // the previous result stays
    }
}

// The dates are taken from the database's current_date, because these searches leave out what was
// emitted today and a fixed date would not follow the clock. Operations 1 and 2 have the same
// state and the same NF-e status, so the date alone decides.
TEST_F(PesquisaOperacao, PendingValidAndUnauthorisedNFeLeaveOutTodaysDocuments)
{
    // 1 emitted yesterday, 2 today; both open with an unauthorised NF-e.
    sql({
        "update MOV_NF_COMERCIO set DT_EMISSAO = current_date - 1 where ID_NF_COMERCIO = 1",
        "update MOV_NF_COMERCIO set DT_EMISSAO = current_date where ID_NF_COMERCIO = 2",
        "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE, CD_ST_NFE, QT_MEDIA_RESPOSTA_NFE)"
        " values (1, 1, 'NFe1', 204, 0)",
        "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE, CD_ST_NFE, QT_MEDIA_RESPOSTA_NFE)"
        " values (2, 2, 'NFe2', 204, 0)",
    });
    fixtures::commit();
    CriteriosPesquisaOperacao c;
    for (SituacaoPesquisa s : {SituacaoPesquisa::Pendente, SituacaoPesquisa::NFeNaoAutorizada}) {
        c.situacao = s;
        EXPECT_EQ(pesquisa(c), QStringLiteral("1")) << int(s);
        c.nfeEmpresa = true;  // both NF-e options together: the one NF-e join
        EXPECT_EQ(pesquisa(c), QStringLiteral("1")) << int(s);
        c.nfeEmpresa = false;
    }
    muda("ID_ST_NF = 3", "ID_NF_COMERCIO in (1, 2)");
    fixtures::commit();
    c.situacao = SituacaoPesquisa::Valido;
    EXPECT_EQ(pesquisa(c), QStringLiteral("1"));

    // An authorised NF-e, or one still waiting for the answer, is not listed.
    muda("ID_ST_NF = 1", "ID_NF_COMERCIO = 1");
    // Operation 1 is open again and its NF-e now has status 100, while 2 keeps state 3 and today's
    // date, so neither can be listed.
    sql("update MOV_NFE set CD_ST_NFE = 100 where ID_NFE = 1");
    fixtures::commit();
    c.situacao = SituacaoPesquisa::NFeNaoAutorizada;
    EXPECT_EQ(pesquisa(c), QString());
}

// The same text is looked up in two places. Without the box it is compared with
// CD_CHAVE_ACESSO_NFE of the header, which finds operation 1; with the box, with the key in
// MOV_NFE, where 111 matches the stored NFe111 of operation 2.
TEST_F(PesquisaOperacao, AccessKeyWithAndWithoutTheNFeBox)
{
    sql({
        "update MOV_NF_COMERCIO set CD_CHAVE_ACESSO_NFE = '111' where ID_NF_COMERCIO = 1",
        "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (1, 2, 'NFe111')",
    });
    fixtures::commit();
    CriteriosPesquisaOperacao c;
    c.chaveAcesso = QStringLiteral("111");
    EXPECT_EQ(pesquisa(c), QStringLiteral("1"));
    c.nfeEmpresa = true;
    EXPECT_EQ(pesquisa(c), QStringLiteral("2"));
    // The box alone lists only the documents with an NF-e.
    c.chaveAcesso.clear();
    EXPECT_EQ(pesquisa(c), QStringLiteral("2"));
}

// One document for each seller column: i = 0 puts seller 4 in ID_VENDEDOR of document 20, i = 4 in
// ID_VENDEDOR5 of document 24. Operation 1 is kept without a seller and must not be listed.
TEST_F(PesquisaOperacao, AnyOfTheFiveSellers)
{
    sql("delete from MOV_NF_COMERCIO where ID_NF_COMERCIO > 1");
    const char* colunas[] = {"ID_VENDEDOR", "ID_VENDEDOR2", "ID_VENDEDOR3", "ID_VENDEDOR4", "ID_VENDEDOR5"};
    for (int i = 0; i < 5; ++i)
        sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE,"
                           " ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, %1)"
                           " values (%2, 1, 2, 10, 2, 1, '2026-03-10', %2, 4)")
                .arg(QLatin1String(colunas[i]))
                .arg(20 + i));
    fixtures::commit();
    CriteriosPesquisaOperacao c;
    c.ordem = OrdemPesquisa::NumeroDocumento;
    c.vendedor = 4;
    EXPECT_EQ(pesquisa(c), QStringLiteral("20,21,22,23,24"));
}

// Month and year are compared together. Emitted on 2026-03-10, an operation cancelled on
// 2026-03-20 goes, while one cancelled on 2027-03-02 stays. A cancelled operation with no moment
// stays as well, as there is no month to compare.
TEST_F(PesquisaOperacao, CancelledWithinTheMonthOfEmissionIsLeftOut)
{
    const struct {
        int id;
        const char* situacao;
        // Raw SQL: a moment carries its quotes, while null must stand without them.
        const char* cancelamento;
        bool fica;
    } casos[] = {
        {1, "1", "null", true},                    // not cancelled
        {2, "4", "'2026-03-20 10:00'", false},     // cancelled in March, emitted in March
        {4, "4", "'2026-04-02 10:00'", true},      // cancelled in April
        {5, "4", "'2027-03-02 10:00'", true},      // the same month a year later
        {6, "4", "null", true},                    // cancelled without a moment
    };
    sql("delete from MOV_NF_COMERCIO");
    QStringList esperados;
    for (const auto& k : casos) {
        sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE,"
                           " ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DH_CANCEL_NFE)"
                           " values (%1, 1, 2, 10, 2, %2, '2026-03-10', %1, %3)")
                .arg(k.id)
                .arg(QLatin1String(k.situacao), QLatin1String(k.cancelamento)));
        if (k.fica)
            esperados << QString::number(k.id);
    }
    fixtures::commit();
    CriteriosPesquisaOperacao c;
    // The number equals the id and the cases are in ascending order, so esperados joins to the
    // same text, 1,4,5,6.
    c.ordem = OrdemPesquisa::NumeroDocumento;
    c.ignorarCanceladoMes = true;
    EXPECT_EQ(pesquisa(c), esperados.join(QLatin1Char(',')));
}

// -1 is a person id that no operation here has, and it is applied as a criterion instead of being
// ignored like an unset one. The search is not refused either: it succeeds with an empty list.
TEST_F(PesquisaOperacao, ACancelledPersonSearchMatchesNothing)
{
    CriteriosPesquisaOperacao c;
    c.remetenteDestinatario = -1;
    EXPECT_EQ(pesquisa(c), QString());
}

// Each matching serial gives a row of its own, even for the same document. qtde and valorTotal are
// taken over these rows: 2 rows of 100 make 200.
TEST_F(PesquisaOperacao, ASerialPresentTwiceListsAndCountsTheDocumentTwice)
{
    sql({
        "insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, NO_SERIE) values (1, 1, 'SN')",
        "insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, NO_SERIE) values (2, 1, 'SN')",
    });
    fixtures::commit();
    CriteriosPesquisaOperacao c;
    c.noSerieEquip = QStringLiteral("SN");
    const auto t = commercial::PesquisaOperacoes(commercial::transacaoGeral(), c, usuario, lista);
    EXPECT_EQ(ids(lista), QStringLiteral("1,1"));
    EXPECT_EQ(t.qtde, 2);
    EXPECT_EQ(t.valorTotal, platform::Decimal(200));
}

// The nulls are written on purpose, to show what the list makes of them: ST_EMERGENCIA comes out
// as N, while the scheduling date stays an invalid value.
TEST_F(PesquisaOperacao, TheListCarriesTheFieldsTheBatchActionsRead)
{
    sql({
        "update MOV_NF_COMERCIO set ST_EMERGENCIA = null, VL_PRODUTOS = 90.5, CD_STATUS_TAREFA_AUVO = 5,"
        " ID_VENDEDOR = 4, DT_AGENDAMENTO = null where ID_NF_COMERCIO = 1",
    });
    fixtures::commit();
    CriteriosPesquisaOperacao c;
    c.id = QStringLiteral("1");
    const auto t = commercial::PesquisaOperacoes(commercial::transacaoGeral(), c, usuario, lista);
    EXPECT_EQ(t.qtde, 1);
    EXPECT_EQ(t.valorTotal, platform::Decimal(100));
    ASSERT_EQ(lista.recordCount(), 1);
    EXPECT_EQ(lista.currentRow(), 0);
    EXPECT_EQ(lista.value(QStringLiteral("cd_interno")).toString(), QStringLiteral("V"));
    EXPECT_EQ(lista.value(QStringLiteral("ds_classe_operacao")).toString(), QStringLiteral("VENDAS"));
    EXPECT_EQ(lista.value(QStringLiteral("nm_pesquisa")).toString(), QStringLiteral("ANA"));
    // Comes from person 4 through ID_VENDEDOR; upper and lower case both work in field names.
    EXPECT_EQ(lista.value(QStringLiteral("NM_VENDEDOR")).toString(), QStringLiteral("TRANSP"));
    EXPECT_EQ(lista.value(QStringLiteral("st_emergencia")).toString(), QStringLiteral("N"));
    EXPECT_EQ(lista.value(QStringLiteral("DS_STATUS_TAREFA_AUVO")).toString(), QStringLiteral("5. Tarefa Finalizada"));
    // Decimal units are ten-thousandths here: 90.5 times 10000 is 905000.
    EXPECT_EQ(lista.value(QStringLiteral("VL_PRODUTOS")).value<platform::Decimal>(), platform::Decimal::fromUnits(905000));
    EXPECT_EQ(lista.value(QStringLiteral("id_nat_operacao")).toString(), QStringLiteral("10"));
    EXPECT_EQ(lista.value(QStringLiteral("dt_emissao")).toDate(), QDate(2026, 3, 10));
    EXPECT_FALSE(lista.value(QStringLiteral("dt_agendamento")).isValid());
    // The mark is unset after a search, neither S nor N.
    EXPECT_FALSE(lista.value(QStringLiteral("st_marcado")).isValid());
}

// Sorting must keep the current row on the same operation and not on the same position. The second
// sort proves it: operation 1 moves from position 1 in 2,1,4 to position 0 in 1,2,4 and is still
// current.
TEST_F(PesquisaOperacao, OrdenarPorResortsInMemoryKeepingTheRow)
{
    // Values: 1 -> 100, 2 -> 200, plus 4 -> 50 emitted later.
    sql("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
        " ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF)"
        " values (4, 1, 3, 10, 2, 1, '2026-03-12', 4, '1', 50)");
    fixtures::commit();
    CriteriosPesquisaOperacao c;
    c.ordem = OrdemPesquisa::DataEmissaoMaior;
    EXPECT_EQ(pesquisa(c), QStringLiteral("4,1,2"));
    lista.moveTo(1);  // operation 1
    commercial::OrdenaResultado(lista, OrdemPesquisa::ValorMaior);
    EXPECT_EQ(ids(lista), QStringLiteral("2,1,4"));
    EXPECT_EQ(lista.value(QStringLiteral("id_nf_comercio")).toInt(), 1);
    // Sorts by the person's name, which puts ANA with operations 1 and 2 before BRUNO with 4.
    commercial::OrdenaResultado(lista, OrdemPesquisa::RemetDest);
    EXPECT_EQ(ids(lista), QStringLiteral("1,2,4"));
    EXPECT_EQ(lista.value(QStringLiteral("id_nf_comercio")).toInt(), 1);
    // The statement's order agrees with the list's index for each entry.
    for (int o = 0; o < commercial::TitulosOrdenacao().size(); ++o) {
        SCOPED_TRACE(o);
        // The position in the title list doubles as the enum value, so TitulosOrdenacao() and
        // OrdemPesquisa must keep the same order.
        c.ordem = OrdemPesquisa(o);
        const QString porConsulta = pesquisa(c);
        commercial::OrdenaResultado(lista, OrdemPesquisa(o));
        // Agendamento and the entries from FaseProcesso on are run both ways as well, but their
        // results are not compared.
        if (o != int(OrdemPesquisa::Agendamento) && o < int(OrdemPesquisa::FaseProcesso))
            EXPECT_EQ(ids(lista), porConsulta);
    }
}

// A mark has three states: unset, S and N. The first toggle turns unset into S, and later ones
// switch between S and N, so the three toggles end in S.
TEST_F(PesquisaOperacao, MarksToggleAndAllMarkedGoToTheBatchFilter)
{
    pesquisa(CriteriosPesquisaOperacao{});
    lista.moveTo(1);
    commercial::AlternaMarca(lista);
    EXPECT_EQ(lista.value(QStringLiteral("st_marcado")).toString(), QStringLiteral("S"));
    commercial::AlternaMarca(lista);
    EXPECT_EQ(lista.value(QStringLiteral("st_marcado")).toString(), QStringLiteral("N"));
    commercial::AlternaMarca(lista);
    // recordCount() counts only the rows that pass the filter, here the one just marked.
    lista.setFilterEquals(QStringLiteral("st_marcado"), QStringLiteral("S"));
    EXPECT_EQ(lista.recordCount(), 1);
    lista.clearFilter();
    commercial::MarcaTodos(lista, QStringLiteral("S"));
    EXPECT_EQ(lista.currentRow(), 0);
    lista.setFilterEquals(QStringLiteral("st_marcado"), QStringLiteral("S"));
    EXPECT_EQ(lista.recordCount(), 2);
    lista.clearFilter();
    // A new search clears the marks.
    pesquisa(CriteriosPesquisaOperacao{});
    lista.setFilterEquals(QStringLiteral("st_marcado"), QStringLiteral("S"));
    EXPECT_EQ(lista.recordCount(), 0);
}

// ST_RESTRICAO_NF turns the user's own ID_PESSOA into the seller limit: Ana gets 4, while Beto,
// with the same person but no mark, gets 0, which means no limit. Ana's two module marks give -344
// and -349, the department numbers that the phases use; Beto has none and gets an empty set.
TEST_F(PesquisaOperacao, TheUsersModulesAndRestrictionAreRead)
{
    sql({"delete from SIS_USUARIO where ID_USUARIO in (70, 71)",
         "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA, ST_RESTRICAO_NF,"
         " ST_COMERCIAL, ST_OPERACIONAL) values (70, 'Ana', 1, 'ANA70', 4, 'S', 'S', 'S')",
         "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA) values (71, 'Beto', 1, 'BETO71', 4)"});
    fixtures::commit();
    const UsuarioPesquisa a = commercial::LeUsuarioPesquisa(commercial::transacaoGeral(), 70);
    EXPECT_EQ(a.vendedorRestrito, 4);
    EXPECT_TRUE(a.modulos.contains(-344));
    EXPECT_TRUE(a.modulos.contains(-349));
    const UsuarioPesquisa b = commercial::LeUsuarioPesquisa(commercial::transacaoGeral(), 71);
    EXPECT_EQ(b.vendedorRestrito, 0);
    EXPECT_TRUE(b.modulos.isEmpty());
}

}  // namespace
