#include "commercial/UnRegrasOperacao.h"
#include "Fixtures.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnLog.h"
#include "support/Catalogo.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using fixtures::le;
using fixtures::leOutraEstacao;
using fixtures::linhas;
using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;
using testsupport::dec;

namespace {

// The operation form as the rules see it: what they asked of it is counted.
struct TelaTeste : commercial::TelaNFComercio {
    int cabecalhosSalvos = 0;
    int statusBotoes = -1;
    int preparadas = 0;
    int natureza = 0;
    int mostrada = 0;
    bool localizacao = false;
    bool excluirServico = true;
    bool gradeItens = true;
    void preparaNovaOperacao() override { ++preparadas; }
    void StatusBotoes(int st) override { statusBotoes = st; }
    void salvaCabecalho() override { ++cabecalhosSalvos; }
    void habilitaGradeItens(bool sim) override { gradeItens = sim; }
    void habilitaExcluirServico(bool sim) override { excluirServico = sim; }
    bool mostraLocalizacaoItens() override { return localizacao; }
    int naturezaEscolhida() override { return natureza; }
    int operacaoMostrada() override { return mostrada; }
};

// Persons 1 (own company), 2 (client of seller 3), 3 (seller), 4 (client of
// another seller); user 7 unrestricted, user 8 the seller 3 restricted to
// his clients. Operation types 10 (stock movement 1, model 901, financial,
// commission on the sale result, phase 4 on creation and 8 for an origin
// whose copy is deleted) and 11 (movement 2, model 902, printed, no phase).
class RegrasOperacao : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, '1', 'Nossa', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE, ID_VENDEDOR) values (2, '2', 'Cliente Dois', 'S', 3)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_REPRESENT) values (3, '3', 'Vendedor', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE, ID_VENDEDOR) values (4, '4', 'Outro', 'S', 1)",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (7, 'Ana', 1, 'ANA')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA, ST_RESTRICAO_CLI) "
            "values (8, 'Beto', 1, 'BETO', 3, 'S')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, QT_MAX_SERVICO, "
            "ID_TP_DOCUMENTO) values (901, 'PED01', 'Pedido', 20, 6, 2, 1)",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, QT_MAX_SERVICO, "
            "ID_TP_DOCUMENTO) values (902, 'OS01', 'Ordem', 20, 6, 2, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC, "
            "ID_MODELO_DOC_FISCAL, ST_FINANCEIRO, ID_SUGERIR_COMISSAO, ST_IMPRIME_NOTA) values (10, 'V', 'Venda', 1, 901, 55, 'S', 5, 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC, "
            "ID_MODELO_DOC_FISCAL, ST_FINANCEIRO, ST_IMPRIME_NOTA) values (11, 'S', 'Servico', 2, 902, 99, 'N', 'S')",
            "insert into MOV_ATUALIZACAO_FASE_DOC (ID_ATUALIZACAO_FASE_DOC, ID_NAT_OPERACAO, ID_EVENTO_FASE, ID_SITUACAO_ORCAMENTO) "
            "values (1, 10, -145, 4)",
            "insert into MOV_ATUALIZACAO_FASE_DOC (ID_ATUALIZACAO_FASE_DOC, ID_NAT_OPERACAO, ID_EVENTO_FASE, ID_SITUACAO_ORCAMENTO) "
            "values (2, 10, -157, 8)",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO_DESPESA", "MOV_NF_COMERCIO",
                         "MOV_LOG_CONTROLE", "TAB_TAREFA", "MOV_FINANCEIRO", "MOV_ARMAZENA"});
        fixtures::commit();
        usuario = 7;
        shared::setLogUserSource([this] { return usuario; });
        Script::install();
        commercial::setTelaNFComercio(&tela);
        dm = std::make_unique<TdmProdutos>();
        commercial::InstalaRegrasOperacao(*dm);
    }

    void TearDown() override
    {
        dm.reset();
        commercial::setTelaNFComercio(nullptr);
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    void abre(int id)
    {
        auto& op = dm->IBQ_NF_Comercio;
        op.close();
        op.setSql(QStringLiteral("select * from Mov_nf_Comercio where id_nf_comercio = %1").arg(id));
        op.open();
    }

    // A new operation of type 10 for client 2, dated 10/03/2025, total 100.
    void nova(const QVariantMap& campos = {})
    {
        abre(-1);
        auto& op = dm->IBQ_NF_Comercio;
        op.insert();
        QVariantMap v{{"ID_EMPRESA", 1},
                      {"ID_NAT_OPERACAO", 10},
                      {"ID_DESTINATARIO_REMETENTE", 2},
                      {"DS_SERIE_NF", "1"},
                      {"NR_NOTA_FISCAL", 123},
                      {"DT_EMISSAO", QDate(2025, 3, 10)},
                      {"DT_SAIDA_ENTRADA", QDate(2025, 3, 10)},
                      {"VL_TOTAL_NF", QVariant::fromValue(dec("100"))}};
        for (auto it = campos.begin(); it != campos.end(); ++it)
            v.insert(it.key(), it.value());
        for (auto it = v.begin(); it != v.end(); ++it)
            op.setFieldValue(it.key(), it.value());
    }

    // Runs an action of the rules; the texts shown and whether it aborted.
    template <typename F>
    QStringList roda(F acao, bool* recusado = nullptr)
    {
        Script::clearShown();
        bool abortou = false;
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            abortou = true;
        }
        if (recusado)
            *recusado = abortou;
        QStringList textos;
        for (const auto& m : Script::shown())
            textos << m.text;
        return textos;
    }

    QStringList salva(bool* recusado = nullptr) { return roda([&] { commercial::SalvaOperacao(*dm); }, recusado); }
    QStringList exclui(bool* recusado = nullptr) { return roda([&] { commercial::ExcluiOperacao(*dm); }, recusado); }

    // An operation stored directly, committed.
    static void guarda(int id, int situacao, const char* extra = "", const char* valores = "")
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                     "ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, "
                                     "VL_TOTAL_NF%1) values (%2, 1, 10, 2, %3, '2025-03-10', '2025-03-10', '1', %2, 100%4)")
                          .arg(QLatin1String(extra))
                          .arg(id)
                          .arg(situacao)
                          .arg(QLatin1String(valores)));
        fixtures::commit();
    }

    int usuario = 7;
    TelaTeste tela;
    std::unique_ptr<TdmProdutos> dm;
};

TEST_F(RegrasOperacao, NovaOperacaoTemOsPadroes)
{
    const QTime antes = shared::agoraEmpresa().time().addSecs(-1);
    nova();
    auto& op = dm->IBQ_NF_Comercio;
    EXPECT_EQ(op.fieldByName(QStringLiteral("ID_ST_NF")).asInteger(), 1);
    EXPECT_EQ(op.fieldByName(QStringLiteral("QT_DIAS_VALIDADE")).asInteger(), 10);
    EXPECT_EQ(op.fieldByName(QStringLiteral("ID_TP_PAGTO")).asInteger(), 0);
    EXPECT_FALSE(op.fieldByName(QStringLiteral("ID_TP_PAGTO")).isNull());
    for (const char* flag : {"ST_ENVIAR_TRALVENA", "ST_COMISSAO_AD2", "ST_COMISSAO_AD5", "ST_CREDITO_FAT3", "CT_FRETE", "ST_DEVOLVIDO",
                             "ST_REF_NFE_ANTECIPACAO_PAGTO"}) {
        SCOPED_TRACE(flag);
        EXPECT_EQ(op.fieldByName(QString::fromLatin1(flag)).asString(), QStringLiteral("N"));
    }
    for (const char* zero : {"VL_BASE_ICMS", "VL_SERVICO", "VL_RETENCAO_CSLL", "PO_COMISSAO3", "PO_CREDITO_FAT5"}) {
        SCOPED_TRACE(zero);
        EXPECT_FALSE(op.fieldByName(QString::fromLatin1(zero)).isNull());
        EXPECT_EQ(op.fieldByName(QString::fromLatin1(zero)).asDecimal(), Decimal());
    }
    const QTime hora = op.fieldByName(QStringLiteral("HR_SOLICITACAO")).asTime();
    EXPECT_GE(hora, QTime(antes.hour(), antes.minute(), antes.second()));
    EXPECT_EQ(hora.msec(), 0);
    EXPECT_EQ(tela.preparadas, 1);
    EXPECT_EQ(tela.iIdNfComercio, 0);
    op.cancel();
    // The dates start at the firm's day (Brasília's while no zone is picked).
    op.insert();
    EXPECT_EQ(op.fieldByName(QStringLiteral("DT_EMISSAO")).asDate(), shared::hoje());
    EXPECT_EQ(op.fieldByName(QStringLiteral("DT_SAIDA_ENTRADA")).asDate(), shared::hoje());
    op.cancel();
}

TEST_F(RegrasOperacao, GravarRecusaNaOrdemSemEscreverNada)
{
    struct Caso {
        const char* nome;
        int usuario;
        QVariantMap campos;
        const char* mensagem;  // empty: accepted
    };
    const Caso casos[] = {
        {"clienteDeOutroVendedor", 8, {{"ID_DESTINATARIO_REMETENTE", 4}, {"DT_EMISSAO", QDate(1960, 1, 1)}},
         "Este cliente não pertence à sua carteira de atendimento. Operação não permitida."},
        {"emissaoAntesDaJanela", 8, {{"DT_EMISSAO", QDate(1969, 12, 31)}, {"DT_SAIDA_ENTRADA", QVariant()}},
         "Altere a data de Emissão. Deve ser entre 01/01/1970 e 01/01/2050."},
        {"emissaoDepoisDaJanela", 7, {{"DT_EMISSAO", QDate(2050, 1, 2)}}, "Altere a data de Emissão. Deve ser entre 01/01/1970 e 01/01/2050."},
        {"emissaoVazia", 7, {{"DT_EMISSAO", QVariant()}}, "Altere a data de Emissão. Deve ser entre 01/01/1970 e 01/01/2050."},
        {"saidaVazia", 7, {{"DT_SAIDA_ENTRADA", QVariant()}}, "Altere a data de Entrada/Saída. Deve ser entre 01/01/1970 e 01/01/2050."},
        {"saidaForaDaJanela", 7, {{"DT_SAIDA_ENTRADA", QDate(2050, 1, 2)}},
         "Altere a data de Entrada/Saída. Deve ser entre 01/01/1970 e 01/01/2050."},
        {"limitesAceitos", 7, {{"DT_EMISSAO", QDate(1970, 1, 1)}, {"DT_SAIDA_ENTRADA", QDate(2050, 1, 1)}}, ""},
        {"clienteDoProprioVendedor", 8, {}, ""},
        {"semRestricaoQualquerCliente", 7, {{"ID_DESTINATARIO_REMETENTE", 4}}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        usuario = c.usuario;
        nova(c.campos);
        bool recusado = false;
        const QStringList textos = salva(&recusado);
        if (*c.mensagem) {
            EXPECT_TRUE(recusado);
            EXPECT_EQ(textos, QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Error);
            EXPECT_EQ(dm->IBQ_NF_Comercio.state(), DataSetState::Insert);
            EXPECT_EQ(leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO")), QStringLiteral("0"));
            EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), QStringLiteral("0"));
            dm->IBQ_NF_Comercio.cancel();
        } else {
            EXPECT_FALSE(recusado);
            EXPECT_TRUE(textos.isEmpty()) << textos.join(QLatin1Char('|')).toStdString();
            fixtures::limpa({"MOV_NF_COMERCIO", "MOV_LOG_CONTROLE"});
            fixtures::commit();
        }
    }
}

TEST_F(RegrasOperacao, NovaOperacaoGravadaComTipoLogEFaseNaMesmaGravacao)
{
    nova({{"DT_SOLICITACAO", QVariant()}});
    bool recusado = true;
    salva(&recusado);
    ASSERT_FALSE(recusado);
    const QString id = dm->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asString();
    EXPECT_NE(id.toInt(), 0);
    EXPECT_EQ(tela.iIdNfComercio, id.toInt());
    // Committed, with what the type gives, the request date and the phase.
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select ID_TP_MOV_ESTOQUE || '|' || ID_MODELO_DOC || '|' || ID_MODELO_DOC_FISCAL || '|' "
                                            "|| ST_FINANCEIRO || '|' || DT_SOLICITACAO || '|' || ID_SITUACAO_ORCAMENTO "
                                            "from MOV_NF_COMERCIO where ID_NF_COMERCIO = ")
                             + id),
              QStringLiteral("1|901|55|S|2025-03-10|4"));
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select ID_LOG_USUARIO || '|' || DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE "
                                            "where ID_LOG_EVENTO = 1 and ID_LOG_REGISTRO = ")
                             + id),
              QStringLiteral("7|Documento: 1 - 123 - Emissão: 10/03/2025 - Valor: 100,00"));
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 13 and ID_NOVO_CONTEUDO = 4")),
              QStringLiteral("1"));

    // A type without a phase for the event leaves the phase empty.
    nova({{"ID_NAT_OPERACAO", 11}});
    salva(&recusado);
    ASSERT_FALSE(recusado);
    EXPECT_EQ(le(QStringLiteral("select coalesce(ID_SITUACAO_ORCAMENTO, -1) || '|' || ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO "
                                "where ID_NAT_OPERACAO = 11")),
              QStringLiteral("-1|2"));
}

TEST_F(RegrasOperacao, EdicaoRegistraOsCamposAlterados)
{
    guarda(50, 1, ", ID_TP_MOV_ESTOQUE, ID_VENDEDOR", ", 1, 3");
    tela.idNatOperacao = 10;
    tela.bLogAlteracao = true;
    abre(50);
    auto& op = dm->IBQ_NF_Comercio;
    op.edit();
    op.setFieldValue(QStringLiteral("ID_NAT_OPERACAO"), 11);
    op.setFieldValue(QStringLiteral("VL_TOTAL_NF"), QVariant::fromValue(dec("150")));
    op.setFieldValue(QStringLiteral("ID_VENDEDOR"), QVariant());
    bool recusado = true;
    salva(&recusado);
    ASSERT_FALSE(recusado);
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select ID_TP_MOV_ESTOQUE || '|' || ID_MODELO_DOC || '|' || ST_FINANCEIRO "
                                            "from MOV_NF_COMERCIO where ID_NF_COMERCIO = 50")),
              QStringLiteral("2|902|N"));
    EXPECT_EQ(linhas(QStringLiteral("select ID_LOG_EVENTO, ID_LOG_REGISTRO, coalesce(ID_ANTIGO_CONTEUDO, 0), "
                                    "coalesce(ID_NOVO_CONTEUDO, 0), coalesce(TX_LOG_CONTROLE, '') from MOV_LOG_CONTROLE "
                                    "where ID_LOG_EVENTO <> 2 order by ID_LOG_EVENTO")),
              QStringLiteral("59|50|10|11| / 60|50|3|0| / 64|50|0|0|Valor Total alterado de: 100,00 para : 150,00 / 65|50|1|2|"));
    // The edit itself, described as the document was stored before it.
    EXPECT_EQ(le(QStringLiteral("select DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 2")),
              QStringLiteral("Documento: 1 - 50 - Emissão: 10/03/2025 - Valor: 100,00"));

    // Saving again without a change copies only the financial flag and logs
    // no field.
    tela.bLogAlteracao = false;
    op.edit();
    salva(&recusado);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), QStringLiteral("5"));
}

TEST_F(RegrasOperacao, TotalSemValorAnteriorNaoERegistrado)
{
    fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                 "ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA) "
                                 "values (51, 1, 10, 2, 1, '2025-03-10', '2025-03-10')"));
    fixtures::commit();
    tela.idNatOperacao = 10;
    abre(51);
    dm->IBQ_NF_Comercio.edit();
    dm->IBQ_NF_Comercio.setFieldValue(QStringLiteral("VL_TOTAL_NF"), QVariant::fromValue(dec("80")));
    bool recusado = true;
    salva(&recusado);
    ASSERT_FALSE(recusado);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 64")), QStringLiteral("0"));
    // Empty amounts are stored as 0.
    EXPECT_EQ(le(QStringLiteral("select VL_FRETE from MOV_NF_COMERCIO where ID_NF_COMERCIO = 51")), QStringLiteral("0"));
}

TEST_F(RegrasOperacao, FalhaAoAplicarNaoDeixaLogNemLinha)
{
    fixtures::sql({"create exception E_TESTE_OPERACAO 'falha de teste'",
                   "create trigger T_TESTE_OPERACAO for MOV_NF_COMERCIO before insert as "
                   "begin if (new.VL_TOTAL_NF = 999) then exception E_TESTE_OPERACAO; end"});
    fixtures::commit();
    nova({{"VL_TOTAL_NF", QVariant::fromValue(dec("999"))}});
    EXPECT_ANY_THROW(commercial::SalvaOperacao(*dm));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), QStringLiteral("0"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_NF_COMERCIO")), QStringLiteral("0"));
    // The user's values are still there to correct and save again.
    EXPECT_EQ(dm->IBQ_NF_Comercio.fieldByName(QStringLiteral("VL_TOTAL_NF")).asDecimal(), dec("999"));
    shared::mainConnection().IBTransaction.rollback();
    fixtures::sql({"drop trigger T_TESTE_OPERACAO", "drop exception E_TESTE_OPERACAO"});
    fixtures::commit();
    // Saved again once the fault is gone: one row and one creation log.
    bool recusado = true;
    salva(&recusado);
    ASSERT_FALSE(recusado);
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select count(*) || '|' || max(VL_TOTAL_NF) from MOV_NF_COMERCIO")), QStringLiteral("1|999.00"));
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 1")), QStringLiteral("1"));
}

TEST_F(RegrasOperacao, ExclusaoRecusadaNaoMudaNada)
{
    struct Caso {
        const char* nome;
        int situacao;
        const char* extra;
        const char* valores;
        const char* preparo;
        const char* mensagem;
        const char* titulo;
    };
    const Caso casos[] = {
        {"situacaoFaturada", 2, "", "", nullptr, "A exclusão é permitda apenas para documentos com as situações ABERTO ou EM EDIÇÃO",
         "Aviso do sistema"},
        {"docArmazenagem", 1, "", "", "insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO) values (1, 60)",
         "Exclusão não permitida porque existe um Doc Armazenagem vinculado a esta operação. Se necessário, utilize o botão Excluir "
         "Doc Armazenagem da aba 9 Controle.",
         "Aviso do sistema"},
        {"comissaoGerada", 1, ", ID_COMISSAO_GERADA", ", 77", nullptr,
         "03-Alteração / Exclusão não permitida, pois já foi\rgerada comissão deste documento.\rN° Protocolo: 77\rSe for necessário "
         "utilize o botão Cancelar Pagamento da Comissão",
         "Aviso do Sistema"},
        {"parcelaBaixada", 1, "", "",
         "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, "
         "DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO, DT_BAIXA) "
         "values (1, 2, 1, 1, 2, '2025-03-10', '2025-04-10', 100, 1, 60, '2025-03-11')",
         "Este Documento não pode ser excluido\r    pois existem parcelas baixadas", "Aviso do Sistema"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_NF_COMERCIO", "MOV_ARMAZENA", "MOV_FINANCEIRO", "TAB_TAREFA"});
        guarda(60, c.situacao, c.extra, c.valores);
        fixtures::sql({"insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_NF_COMERCIO) values (1, 'ligar', 60)"});
        if (c.preparo)
            fixtures::sql(QString::fromUtf8(c.preparo));
        fixtures::commit();
        abre(60);
        bool recusado = false;
        const QStringList textos = exclui(&recusado);
        EXPECT_TRUE(recusado);
        EXPECT_EQ(textos, QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(Script::shown().back().title, QString::fromUtf8(c.titulo));
        EXPECT_EQ(leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO")), QStringLiteral("1"));
        EXPECT_EQ(le(QStringLiteral("select count(*) from TAB_TAREFA")), QStringLiteral("1"));
        EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), QStringLiteral("0"));
        EXPECT_EQ(dm->IBQ_NF_Comercio.recordCount(), 1);
    }
}

TEST_F(RegrasOperacao, ExclusaoLevaTarefasFaseDaOrigemELogNumaUnidade)
{
    guarda(70, 5, ", ID_SITUACAO_ORCAMENTO", ", 2");  // the origin
    guarda(71, 1, ", ID_NF_COMERCIO_ORIGEM", ", 70");
    fixtures::sql({"insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_NF_COMERCIO) values (1, 'ligar', 71)",
                   "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_NF_COMERCIO) values (2, 'outra', 70)"});
    fixtures::commit();
    abre(71);
    bool recusado = true;
    exclui(&recusado);
    ASSERT_FALSE(recusado);
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO where ID_NF_COMERCIO = 71")), QStringLiteral("0"));
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select list(ID_TAREFA) from TAB_TAREFA")), QStringLiteral("2"));
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select ID_SITUACAO_ORCAMENTO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 70")),
              QStringLiteral("8"));
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select ID_LOG_USUARIO || '|' || DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE "
                                            "where ID_LOG_EVENTO = 11 and ID_LOG_REGISTRO = 71")),
              QStringLiteral("7|Documento: 1 - 71 - Emissão: 10/03/2025 - Valor: 100,00"));
}

// An open operation goes with every row that is part of it, in the one unit
// of the delete; another operation's rows stay. The catalogue names every
// column that holds an operation's key: one added later that the delete
// neither covers nor keeps on purpose fails here.
TEST_F(RegrasOperacao, ExclusaoLevaCadaLinhaQueGuardaAChaveDaOperacao)
{
    // Rows the delete takes with the operation.
    const QStringList levadas{"MOV_ARMAZENA.ID_NF_COMERCIO",  "MOV_FINANCEIRO.ID_NF_COMERCIO",
                              "MOV_NF_COMERCIO_DESPESA.ID_NF_COMERCIO", "MOV_NF_COMERCIO_ITEM.ID_NF_COMERCIO",
                              "MOV_NF_COMERCIO_SERIE.ID_NF_COMERCIO", "MOV_NF_COMERCIO_SERVICO.ID_NF_COMERCIO",
                              "MOV_PARTICIPA_NF.ID_NF_COMERCIO", "TAB_TAREFA.ID_NF_COMERCIO"};
    // The database's own foreign keys take or clear these.
    const QStringList doBanco{"MOV_NFE_CAPTURADA.ID_NF_COMERCIO", "MOV_NF_EXPEDICAO.ID_NF_COMERCIO",
                              "MOV_NF_RETORNO_REMESSA.ID_NF_COMERCIO_REMESSA",
                              "MOV_NF_RETORNO_REMESSA.ID_NF_COMERCIO_RETORNO"};
    // Kept on purpose: the row itself; the electronic records of an NF-e,
    // its letters of correction and an NFS-e are the fiscal trail and are
    // never deleted; commission postings, CT-e and MDF-e links exist only
    // for an issued document, which cannot be deleted; a weighing ticket
    // keeps the operation it produced.
    const QStringList mantidas{"MOV_COMISSAO.ID_NF_COMERCIO", "MOV_CTE_NFE.ID_NF_COMERCIO", "MOV_MDF_DOC.ID_NF_COMERCIO",
                               "MOV_NFE.ID_NF_COMERCIO",      "MOV_NFE_CORRECAO.ID_NF_COMERCIO", "MOV_NFSE.ID_NF_COMERCIO",
                               "MOV_NF_COMERCIO.ID_NF_COMERCIO", "MOV_PESAGEM.ID_NF_COMERCIO"};
    QStringList conhecidas = levadas + doBanco + mantidas;
    conhecidas.sort();
    EXPECT_EQ(testsupport::colunasComChave(QStringLiteral("MOV_NF_COMERCIO"), {QStringLiteral("ID_NF_COMERCIO")}), conhecidas);

    fixtures::limpa({"MOV_NF_COMERCIO", "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO_SERIE", "MOV_NF_COMERCIO_SERVICO",
                     "MOV_NF_COMERCIO_DESPESA", "MOV_PARTICIPA_NF", "MOV_FINANCEIRO", "MOV_ARMAZENA", "TAB_TAREFA"});
    guarda(71, 1);
    guarda(72, 1);
    for (const int id : {71, 72})
        testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                      " PO_COMISSAO) values (%1, %1, 1, 'P', 0)").arg(id),
                       QStringLiteral("insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO) values (%1, %1)").arg(id),
                       QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO) values (%1, %1)")
                           .arg(id),
                       QStringLiteral("insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, DS_DESPESA,"
                                      " DT_DESPESA, VL_DESPESA) values (%1, %1, 'FRETE', '2025-03-10', 1)").arg(id),
                       QStringLiteral("insert into MOV_PARTICIPA_NF (ID_PARTICIPA_NF, ID_NF_COMERCIO) values (%1, %1)").arg(id),
                       QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                      " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO)"
                                      " values (%1, 2, 1, 1, 2, '2025-03-10', '2025-04-10', 100, 1, %1)").arg(id),
                       QStringLiteral("insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_NF_COMERCIO) values (%1, 'ligar', %1)").arg(id)});
    fixtures::commit();
    abre(71);
    bool recusado = true;
    exclui(&recusado);
    ASSERT_FALSE(recusado);
    for (const QString& c : levadas) {
        const QStringList p = c.split(QLatin1Char('.'));
        EXPECT_EQ(leOutraEstacao(QStringLiteral("select coalesce(list(%1), '') from %2").arg(p[1], p[0])),
                  p[0] == QLatin1String("MOV_ARMAZENA") ? QString() : QStringLiteral("72"))
            << c.toStdString();
    }
}

TEST_F(RegrasOperacao, ExclusaoCujoEfeitoFalhaNaoDeixaNada)
{
    guarda(70, 5, ", ID_SITUACAO_ORCAMENTO", ", 2");
    guarda(71, 1, ", ID_NF_COMERCIO_ORIGEM", ", 70");
    fixtures::sql({"insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_NF_COMERCIO) values (1, 'ligar', 71)",
                   "create exception E_TESTE_LOG 'falha de teste'",
                   "create trigger T_TESTE_LOG for MOV_LOG_CONTROLE before insert as "
                   "begin if (new.ID_LOG_EVENTO = 11) then exception E_TESTE_LOG; end"});
    fixtures::commit();
    abre(71);
    EXPECT_ANY_THROW(commercial::ExcluiOperacao(*dm));
    // The delete, the tasks and the origin's phase all stand as before.
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_NF_COMERCIO where ID_NF_COMERCIO = 71")), QStringLiteral("1"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from TAB_TAREFA")), QStringLiteral("1"));
    EXPECT_EQ(le(QStringLiteral("select ID_SITUACAO_ORCAMENTO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 70")), QStringLiteral("2"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), QStringLiteral("0"));
    EXPECT_EQ(dm->IBQ_NF_Comercio.recordCount(), 1);
    EXPECT_FALSE(dm->IBQ_NF_Comercio.updatesPending());
    shared::mainConnection().IBTransaction.rollback();
    fixtures::sql({"drop trigger T_TESTE_LOG", "drop exception E_TESTE_LOG"});
    fixtures::commit();
}

TEST_F(RegrasOperacao, DocumentoEmEdicaoEArquivado)
{
    guarda(80, 6, ", ID_TP_MOV_ESTOQUE", ", 2");
    fixtures::sql({"insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_NF_COMERCIO) values (1, 'ligar', 80)",
                   "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, "
                   "DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO) "
                   "values (1, 2, 1, 1, 2, '2025-03-10', '2025-04-10', 100, 1, 80)"});
    fixtures::commit();
    tela.idNatOperacao = 10;
    abre(80);
    bool recusado = false;
    const QStringList textos = exclui(&recusado);
    EXPECT_TRUE(recusado);
    EXPECT_TRUE(textos.isEmpty());
    // Closed with the sale side's kind, header and installment, in the one commit.
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select ID_ST_NF || '|' || ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where ID_NF_COMERCIO = 80")),
              QStringLiteral("7|6"));
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select ID_TP_MOV_FINANC from MOV_FINANCEIRO")), QStringLiteral("6"));
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select count(*) from TAB_TAREFA")), QStringLiteral("0"));
    EXPECT_EQ(tela.statusBotoes, 7);
    EXPECT_EQ(dm->IBQ_NF_Comercio.recordCount(), 1);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 11")), QStringLiteral("0"));
}

TEST_F(RegrasOperacao, CamposCalculados)
{
    struct Caso {
        const char* nome;
        const char* stcomissao;
        const char* extra;
        const char* valores;
        const char* vendedor;
        const char* total;
        const char* poTotal;
        const char* produtos;
        const char* pagar;
    };
    const Caso casos[] = {
        {"resultadoDaVenda", "S", ", PO_COMISSAO, VL_RESULTADO_VENDA, ST_USAR_SALDO, VL_SALDO_ANTERIOR", ", 2.5, 1000, 'S', 600",
         "25", "25", "2.5", "25", "0"},
        {"segundoVendedorForaDosProdutos", "S",
         ", PO_COMISSAO, VL_RESULTADO_VENDA, PO_COMISSAO2, ST_COMISSAO_AD2, ST_USAR_SALDO, VL_SALDO_ANTERIOR",
         ", 2.5, 1000, 1, 'S', 'N', 600", "25", "35", "3.5", "25", "100"},
        {"semComissaoNoTipo", "N", ", PO_COMISSAO, VL_RESULTADO_VENDA", ", 2.5, 1000", "0", "0", "0", "0", "100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_NF_COMERCIO"});
        guarda(90, 1, c.extra, c.valores);
        tela.stcomissao = QString::fromLatin1(c.stcomissao);
        abre(90);
        auto v = [&](const char* campo) { return dm->IBQ_NF_Comercio.fieldByName(QString::fromLatin1(campo)).asDecimal(); };
        EXPECT_EQ(v("VL_COMISSAOVENDEDOR"), dec(c.vendedor));
        EXPECT_EQ(v("VL_COMISSAOTOTAL"), dec(c.total));
        EXPECT_EQ(v("VL_PO_TOTAL"), dec(c.poTotal));
        EXPECT_EQ(v("VL_COMISSAO_PRODUTOSTOTAL"), dec(c.produtos));
        EXPECT_EQ(v("calcValorPagar"), dec(c.pagar));
        EXPECT_EQ(dm->IBQ_NF_Comercio.fieldByName(QStringLiteral("RazaoSocial")).asString(), QStringLiteral("Cliente Dois"));
        EXPECT_EQ(dm->IBQ_NF_Comercio.fieldByName(QStringLiteral("ModeloDocumento")).asString().trimmed(), QStringLiteral("PED01"));
        EXPECT_EQ(dm->IBQ_NF_Comercio.fieldByName(QStringLiteral("nmSTNF")).asString(), QStringLiteral("ABERTO"));
    }
    // A new operation has no key yet: its main seller earns nothing.
    tela.stcomissao = QStringLiteral("S");
    nova({{"PO_COMISSAO", QVariant::fromValue(dec("2.5"))}, {"VL_RESULTADO_VENDA", QVariant::fromValue(dec("1000"))}});
    EXPECT_EQ(dm->IBQ_NF_Comercio.fieldByName(QStringLiteral("VL_COMISSAOVENDEDOR")).asDecimal(), Decimal());
    dm->IBQ_NF_Comercio.cancel();
}

TEST_F(RegrasOperacao, OutrasOperacoesDoMesmoNumero)
{
    guarda(140, 1, ", ID_MODELO_DOC, ID_MODELO_DOC_FISCAL", ", 901, 55");
    guarda(141, 1, ", ID_MODELO_DOC, ID_MODELO_DOC_FISCAL", ", 901, 55");
    fixtures::sql({"update MOV_NF_COMERCIO set NR_NOTA_FISCAL = 500",
                   "update MOV_NF_COMERCIO set DS_SERIE_NF = 'x''y' where ID_NF_COMERCIO = 141"});
    fixtures::commit();
    abre(140);
    EXPECT_TRUE(commercial::OperacoesMesmoNumero(dm->IBQ_NF_Comercio).isEmpty());
    // A series with a quote is a value like any other.
    auto& op = dm->IBQ_NF_Comercio;
    op.edit();
    op.setFieldValue(QStringLiteral("DS_SERIE_NF"), QStringLiteral("x'y"));
    EXPECT_EQ(commercial::OperacoesMesmoNumero(op), QList<int>{141});
    op.setFieldValue(QStringLiteral("DS_SERIE_NF"), QStringLiteral("'--"));
    EXPECT_TRUE(commercial::OperacoesMesmoNumero(op).isEmpty());
    op.setFieldValue(QStringLiteral("DS_SERIE_NF"), QStringLiteral("x'y"));
    op.setFieldValue(QStringLiteral("ID_MODELO_DOC_FISCAL"), 99);
    EXPECT_TRUE(commercial::OperacoesMesmoNumero(op).isEmpty());
    op.cancel();
}

// --- item, service and expense rows -----------------------------------------

TEST_F(RegrasOperacao, ItemDeOperacaoNovaGravaOCabecalhoPrimeiro)
{
    nova();
    auto& item = dm->IBQ_NF_Comercio_Item;
    item.setParam(QStringLiteral("id_nf_comercio"), 0);
    item.open();
    bool recusado = false;
    roda([&] { item.insert(); }, &recusado);
    EXPECT_TRUE(recusado);
    EXPECT_EQ(tela.cabecalhosSalvos, 1);
    EXPECT_EQ(item.state(), DataSetState::Browse);
    EXPECT_EQ(item.recordCount(), 0);
    dm->IBQ_NF_Comercio.cancel();
}

TEST_F(RegrasOperacao, ItemNovoTomaOGrupoDeKitEOsPadroes)
{
    struct Caso {
        const char* nome;
        const char* linhas;  // stored items of the operation
        int kit;
        int qtKit;
        const char* descricao;
    };
    const Caso casos[] = {
        {"semItens", nullptr, 1, 1, ""},
        {"semGrupo", "(1, 100, 1, 'Prod', 0, null, null, null)", 1, 1, ""},
        {"grupoTres", "(2, 100, 1, 'Prod', 0, 3, 2, 'Conjunto A')", 3, 2, "Conjunto A"},
    };
    guarda(100, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.linhas) {
            fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, "
                                         "PO_COMISSAO, NO_KIT, QT_KIT, DS_OBSERVACOES) values ")
                          + QLatin1String(c.linhas));
            fixtures::commit();
        }
        abre(100);
        auto& item = dm->IBQ_NF_Comercio_Item;
        item.close();
        item.setParam(QStringLiteral("id_nf_comercio"), 100);
        item.open();
        item.insert();
        EXPECT_EQ(item.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 100);
        EXPECT_EQ(item.fieldByName(QStringLiteral("QT_PRODUTO")).asDecimal(), dec("1"));
        EXPECT_EQ(item.fieldByName(QStringLiteral("NO_CFOP")).asString(), QStringLiteral("1"));
        EXPECT_EQ(item.fieldByName(QStringLiteral("ST_MANTER_PRECO")).asString(), QStringLiteral("N"));
        EXPECT_EQ(item.fieldByName(QStringLiteral("QT_DIAS_PRAZO_ENTREGA")).asInteger(), 0);
        EXPECT_EQ(item.fieldByName(QStringLiteral("NO_KIT")).asInteger(), c.kit);
        EXPECT_EQ(item.fieldByName(QStringLiteral("QT_KIT")).asInteger(), c.qtKit);
        EXPECT_EQ(item.fieldByName(QStringLiteral("DS_OBSERVACOES")).asString(), QString::fromUtf8(c.descricao));
        EXPECT_FALSE(tela.gradeItens);
        item.cancel();
    }
}

TEST_F(RegrasOperacao, ValoresCalculadosDoItem)
{
    guarda(110, 1);
    fixtures::sql({"insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, CD_LOCAL, DS_UNIDADE) "
                   "values (500, 'Parafuso', 'P-500', 'NF-500', 'A1', 'UN')",
                   "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, "
                   "QT_PRODUTO, VL_UNITARIO, VL_CUSTO_REAL, ID_ORIGEM_MERC, ID_TRIBUT_ICMS) "
                   "values (1, 110, 500, 'Parafuso', 0, 4, 2.4999, 6, 0, 60)",
                   "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, "
                   "QT_PRODUTO, VL_UNITARIO, VL_CUSTO_REAL, ID_ORIGEM_MERC, ID_TRIBUT_ICMS) "
                   "values (2, 110, 500, 'Parafuso', 0, 0, 3, 6, 2, 0)"});
    fixtures::commit();
    auto& item = dm->IBQ_NF_Comercio_Item;
    item.setParam(QStringLiteral("id_nf_comercio"), 110);
    item.open();
    auto campo = [&](const char* nome) { return item.fieldByName(QString::fromLatin1(nome)); };
    item.first();
    EXPECT_EQ(campo("vlTotal").asDecimal(), dec("10"));
    EXPECT_EQ(campo("origmerctribicms").asString(), QStringLiteral("0-60"));
    EXPECT_EQ(campo("calcVL_CUSTO_REAL_GRID").asDecimal(), dec("1.5"));
    EXPECT_EQ(campo("LocalProduto").asString(), QString());  // another page: no query
    item.next();
    EXPECT_EQ(campo("calcVL_CUSTO_REAL_GRID").asDecimal(), Decimal());
    EXPECT_EQ(campo("origmerctribicms").asString(), QStringLiteral("2-00"));
    tela.localizacao = true;
    item.first();
    item.refresh();
    EXPECT_EQ(campo("LocalProduto").asString(), QStringLiteral("A1"));
    EXPECT_EQ(campo("cdProduto").asString(), QStringLiteral("P-500"));
    EXPECT_EQ(campo("lkCodigoProdutoNF").asString(), QStringLiteral("NF-500"));
}

TEST_F(RegrasOperacao, ServicosAvisamSemAbortar)
{
    guarda(120, 1);
    for (int i = 1; i <= 3; ++i)
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO) values (%1, 120)").arg(i));
    fixtures::commit();
    tela.iIdNfComercio = 120;
    abre(120);
    auto& s = dm->IBQ_Comercio_Servico;
    s.setParam(QStringLiteral("id_nf_comercio"), 120);
    s.open();
    s.fetchAll();
    ASSERT_EQ(s.recordCount(), 3);
    struct Caso {
        const char* nome;
        int natureza;
        const char* aviso;
    };
    const Caso casos[] = {
        {"semNatureza", 0, "Natureza da operação deve ser informada."},
        {"modeloImpressoComDoisServicos", 11, "O número de serviços é maior do que consta no modelo do documento."},
        {"tipoQueNaoImprime", 10, nullptr},
        {"tipoInexistente", 99, "Não existe modelo cadastrado para esta operação."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        tela.natureza = c.natureza;
        const QStringList textos = roda([&] { s.insert(); });
        EXPECT_EQ(textos, c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{});
        EXPECT_EQ(s.state(), DataSetState::Insert);
        EXPECT_EQ(s.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 120);
        s.cancel();
    }
    // Deleting keeps the delete button while rows remain in an open operation.
    s.first();
    s.remove();
    EXPECT_TRUE(tela.excluirServico);
    s.remove();
    s.remove();
    EXPECT_FALSE(tela.excluirServico);
}

TEST_F(RegrasOperacao, DespesasNovas)
{
    guarda(130, 1);
    tela.mostrada = 130;
    auto& indireta = dm->IBQ_CadastroDesepesasNF;
    indireta.open();
    indireta.insert();
    EXPECT_EQ(indireta.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 130);
    EXPECT_EQ(indireta.fieldByName(QStringLiteral("ST_INCLUIR_VALOR")).asString(), QStringLiteral("N"));
    indireta.cancel();
    auto& despesa = dm->IBQ_NF_Comercio_Despesa;
    despesa.setParam(QStringLiteral("id_nf_comercio"), 130);
    despesa.open();
    despesa.insert();
    EXPECT_EQ(despesa.fieldByName(QStringLiteral("ST_INCLUIR_VALOR")).asString(), QStringLiteral("N"));
    despesa.cancel();
}

}  // namespace
