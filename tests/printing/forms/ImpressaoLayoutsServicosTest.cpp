#include "commercial/UnDespachoImpressao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/ui/ReportPreview.h"
#include "printing/forms/UnParRelatorioAuxiliar.h"
#include "printing/LayoutsFixture.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/forms/TextoComposto.h"
#include "printing/forms/UnLayoutsServicos.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace commercial::forms {
void instalaTelasOperacao();
}

using namespace printing::forms;
using namespace textocomposto;
using platform::ui::Script;

namespace {

// Service calls, a loading order, a memorial, bills and commissions over
// the layouts fixture (company 9001, addressee 9010 with billing and
// collection address 9611, seller 9004, products 9101 to 9107).
class ImpressaoLayoutsServicos : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        layoutsfixture::cria();
        testsupport::execute({
            "insert into fix_solicitacao (id_solicitacao, ds_solicitacao) values (9971, 'SEGURADORA X')",
            "insert into fix_solicitacao (id_solicitacao, ds_solicitacao) values (9972, 'garantia')",
            "insert into tab_grupo_servico (id_grupo_servico, nm_grupo_servico) values (9980, 'Mao de obra')",
            "insert into tab_servico (id_servico, cd_servico, nm_servico, ds_servico_nf, id_grupo_servico, ds_unidade) values "
            "(9981, 'SV1', 'Reparo', 'Reparo', 9980, 'HR')",
            "update cad_produto set peso_bruto = 12.5 where id_produto = 9101",
            "update cad_produto set peso_bruto = null where id_produto = 9102",
            "insert into fix_modelo_doc (id_modelo_doc, cd_modelo_doc, ds_modelo_doc, qt_max_item, qt_max_parcela, tp_impressora, "
            "qt_copias, id_tp_documento, vl_margem_superior, vl_margem_esquerda) values (9975, 'RTA', 'Relatorio tecnico', 0, 0, "
            "'L', 1, 1, 5, 7)",
            "insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque, nm_impressao, "
            "id_modelo_doc, tx_final) values (9976, 'AT', 'Atendimento', 1, 'ATENDIMENTO', 9975, 'Garantia de 90 dias')",
        });
        shared::mainConnection().IBTransaction.commit();
        // 9701: a call with three service lines; 9702: a loading order.
        layoutsfixture::documento(9701, 9211, 9010,
                                  QStringLiteral("id_solicitacao = 9971, nm_solicitante = 'AT-77', id_end_entrega = 9612, "
                                                 "dt_agendamento = '2025-03-12', ds_obs_agendamento = 'Levar escada'"),
                                  {});
        layoutsfixture::documento(9702, 9211, 9010,
                                  QStringLiteral("ds_placa_veiculo = 'ZZZ9999', tx_obs_nf = 'Carregar pela doca 2'"),
                                  {QStringLiteral("9101:2:10"), QStringLiteral("9102:3:5")});
        // 9703: the memorial; 9704: the technical report without equipment.
        layoutsfixture::documento(9703, 9211, 9010,
                                  QStringLiteral("id_end_faturamento = 9611, vl_ipi = 0, vl_frete = 15, vl_desconto = 0, "
                                                 "vl_produtos = 37.5, vl_servico = 100, vl_liquido = 152.5, ct_especificacoes_tecnicas "
                                                 "= 'N'"),
                                  {QStringLiteral("9101:3:12.5")});
        layoutsfixture::documento(9704, 9976, 9010, QStringLiteral("id_solicitacao = 9972, vl_servico = 250, id_cidade = 9502"), {});
        // 9705: three bills; 9706: an operation of total 0; 9707: 10 % of
        // deductions on a base of 1.000,00.
        layoutsfixture::documento(9705, 9211, 9010, QStringLiteral("vl_total_nf = 1000150"), {});
        layoutsfixture::documento(9706, 9211, 9010,
                                  QStringLiteral("vl_total_nf = 0, vl_produtos = 0, id_vendedor = 9004, po_comissao = 5"), {});
        layoutsfixture::documento(9707, 9211, 9010,
                                  QStringLiteral("vl_total_nf = 1000, vl_produtos = 1000, vl_desconto = 0, id_vendedor = 9004, "
                                                 "po_comissao = 5, st_credito_fat = 'N', id_vendedor2 = 9010, po_comissao2 = 3, "
                                                 "st_credito_fat2 = 'S'"),
                                  {});
        layoutsfixture::documento(9708, 9211, 9010, QStringLiteral("id_solicitacao = 9971"), {});
        testsupport::execute({
            "insert into mov_nf_comercio_servico (id_nf_comercio_servico, id_nf_comercio, id_servico, ds_servico_nf, qt_servico, "
            "vl_unitario, vl_total_servico) values (99701, 9701, 9981, 'elétrica', 1, 10, 10)",
            "insert into mov_nf_comercio_servico (id_nf_comercio_servico, id_nf_comercio, id_servico, ds_servico_nf, qt_servico, "
            "vl_unitario, vl_total_servico) values (99702, 9701, 9981, 'HIDRAULICA', 1, 10, 10)",
            "insert into mov_nf_comercio_servico (id_nf_comercio_servico, id_nf_comercio, id_servico, ds_servico_nf, qt_servico, "
            "vl_unitario, vl_total_servico) values (99703, 9703, 9981, 'Reparo da bomba', 2, 50, 100)",
            "insert into mov_nf_comercio_serie (id_nf_comercio_serie, id_nf_comercio, id_produto, ds_produto, nm_modelo, no_serie, "
            "tx_informacoes_tecnicas, tx_servicos_executados) values (99704, 9703, 9101, 'Bomba dagua', 'B-200', 'SN123', "
            "'Rotor gasto', 'Troca do rotor')",
            layoutsfixture::parcela(99705, 9705, "1", "150", "2025-04-10", 9902),
            layoutsfixture::parcela(99706, 9705, "2", "0", "2025-05-10", 9902),
            layoutsfixture::parcela(99707, 9705, "10", "1000000", "2025-06-10", 9902),
            layoutsfixture::parcela(99708, 9706, "1", "0", "2025-04-10", 9902),
            layoutsfixture::parcela(99709, 9707, "1", "1000", "2025-04-10", 9902),
            "update mov_financeiro set vl_desconto = 100, id_comissao_gerada = 0 where id_financeiro = 99709",
            "insert into tab_tarefa (id_tarefa, ds_tarefa, tx_detalhe, id_nf_comercio, id_st_tarefa, id_tp_tarefa, "
            "id_prioridade_tarefa, dh_conclusao) values (99710, 'Retornar a ligacao', 'Cliente pediu desconto', 9708, 3, 3, null, "
            "'2025-03-15 10:00:00')",
            "insert into tab_tarefa (id_tarefa, ds_tarefa, id_nf_comercio, id_st_tarefa, id_tp_tarefa, dh_conclusao) values "
            "(99711, 'Enviar proposta', 9708, 1, 2, '2025-03-11 09:00:00')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        printing::contextoImpressao() = printing::ContextoImpressao{};
        printing::contextoImpressao().NmImpressao = QStringLiteral("MEMORIAL");
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
};

TEST_F(ImpressaoLayoutsServicos, CheckListsMarkServicesIgnoringCaseButNotAccents)
{
    const PartesLayout cl2 = PartesCheckList(9701, ModeloCheckList::CL2);
    const QStringList& servicos = ServicosCheckList(ModeloCheckList::CL2);
    for (int k = 0; k < servicos.size(); ++k) {
        const bool marcado = servicos[k] == QStringLiteral("ELÉTRICA");
        EXPECT_EQ(cl2[0]->el(QStringLiteral("shpServico%1").arg(k).toLatin1().constData())->background,
                  marcado ? QColor(Qt::black) : QColor(Qt::white))
            << servicos[k].toStdString();
    }
    const QString t2 = texto(cl2, QStringLiteral("cl2_9701"));
    emOrdem(t2, {"CHECK LIST - ASSISTÊNCIA RESIDENCIAL", "Cia Seguradora: SEGURADORA X", "RTA: 4321", "Atendimento nº: AT-77",
                 "Endereço: Avenida Paulista, Nº 1000 - , Bela Vista", "Data da visita: 12/03/2025", "Nome do profissional: Vendedor",
                 "Obs: Levar escada", "SERVIÇOS SOLICITADOS", "COLOCAÇÃO DE TAPUME", "DIAGNÓSTICO:",
                 "EM CASO DE DÚVIDAS LIGUE PARA SUA SEGURADORA"});
    const PartesLayout cl1 = PartesCheckList(9701, ModeloCheckList::CL1);
    const QString t1 = texto(cl1, QStringLiteral("cl1_9701"));
    emOrdem(t1, {"CHECK LIST - INSPEÇÃO DOMICILIAR/CAIXA D'ÁGUA", "Data do acionamento:", "Bairro: Bela Vista",
                 "Nome da Zodurad: Empresa Modelo", "CONTENÇÃO DE VAZAMENTOS", "PARA LIMPEZA E/OU SERVIÇOS NA CAIXA D'ÁGUA"});
    // A document without services marks nothing.
    const PartesLayout vazio = PartesCheckList(9702, ModeloCheckList::CL1);
    for (int k = 0; k < ServicosCheckList(ModeloCheckList::CL1).size(); ++k)
        EXPECT_EQ(vazio[0]->el(QStringLiteral("shpServico%1").arg(k).toLatin1().constData())->background, QColor(Qt::white));
}

TEST_F(ImpressaoLayoutsServicos, LoadingOrderWeighsMissingWeightAsZeroAndKeepsSignatureCaptions)
{
    const QString t = texto(PartesOCA1(9702), QStringLiteral("oca1_9702"));
    emOrdem(t, {"PEDIDO DE VENDA", "Cliente Agro Gama", "Número OC 4321", "Placa ZZZ9999", "ITEM PRODUTO QTDE UNID PESO (KG)",
                "1 Produto Gamma 2,000 UN 25", "2 Produto Foxtrot 3,000 UN 0", "TOTAL 5,000 25", "OBSERVAÇÃO", "Carregar pela doca 2", "Usuário - Expedição",
                "Carregador", "Motorista", "Quorvel Zodurad"});
    ausentes(t, {"Veículo Rodado"});
    // the footer names the firm of the parameters, not the document's company
    EXPECT_EQ(PartesOCA1(9702)[0]->el("NM_EMPRESA")->text, QStringLiteral("Empresa Modelo"));
}

TEST_F(ImpressaoLayoutsServicos, TechnicalServiceReportUsesModelMarginsAndTheOSPosition)
{
    testsupport::execute({"update mov_nf_comercio set id_nat_operacao = 9976, ds_serie_nf = ' OS ', tx_obs_nf = 'Cliente ausente' "
                          "where id_nf_comercio = 9704"});
    const PartesLayout p = PartesRTA2(9704);
    EXPECT_EQ(p[0]->qr.page.leftMargin, 70);
    EXPECT_EQ(p[0]->qr.page.topMargin, 50);
    EXPECT_EQ(p[0]->el("db_NrNotaFiscalOS")->text, QStringLiteral("4321"));
    EXPECT_EQ(p[0]->el("db_NrNotaFiscalRTA")->text, QString());
    EXPECT_EQ(p[0]->el("lbEndereco")->text, QStringLiteral("Avenida Paulista, 1000"));
    emOrdem(texto(p, QStringLiteral("rta2_9704")), {"4321", "Empresa Modelo Ltda", "Agro Gama Ltda", "Cliente ausente",
                                                    "Técnico Responsável: Vendedor"});
}

TEST_F(ImpressaoLayoutsServicos, MemorialTotalsLinesAndPrintsFreightOnlyBeforeTheTotal)
{
    const QString t = texto(PartesMemorialCalculo(9703), QStringLiteral("mc1_9703"));
    emOrdem(t, {"Para: Agro Gama Ltda", "Rua Faturamento Nº 10, Bloco A - Centro", "CNPJ :", "I.E :", "MEMORIAL - 1 - Nº 4321",
                "Descrição do Equipamento Bomba dagua", "Defeito Encontrado:", "Rotor gasto", "Serviço Executado:", "Troca do rotor",
                "Detalhamento das Peças Substituídas:", "P7 Produto Gamma UN 3 12,50 37,50", "Sub-Total de Peças: 37,50",
                "Detalhamento do Serviço Executado:", "SV1 Reparo da bomba HR 2 50,00 100,00", "Sub-Total de Serviços: 100,00",
                "Valor Frete: 15,00", "VALOR TOTAL: 152,50"});
    ausentes(t, {"Defeito Reclamado:", "Valor IPI:", "Valor do Desconto:", "Especificações Técnicas:"});
    // The seller signs with his search name, not his full name.
    const QStringList linhas = t.split(QLatin1Char('\n'));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Vendedor"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Vendedor Um"))) << t.toStdString();
}

TEST_F(ImpressaoLayoutsServicos, TechnicalReportMarksWarrantyAndTravelZero)
{
    EXPECT_EQ(MontaEndereco("Rua A", "", "Casa", ""), QStringLiteral("Rua A, , Casa"));
    EXPECT_EQ(MontaEndereco("", "", "", "Centro"), QStringLiteral("Centro"));
    const QString t = texto(PartesRelatorioTecnico(9704), QStringLiteral("rt1_9704"));
    emOrdem(t, {"ATENDIMENTO", "DADOS DO CLIENTE", "Cliente: Agro Gama Ltda", "Endereço: Rua Faturamento, 10, Bloco A - Centro",
                "Cidade: São Paulo - SP", "CNPJ: 11.222.333/0001-81", "DADOS DO EQUIPAMENTO", "ORÇAMENTO ( )", "GARANTIA ( X )",
                "DADOS DO ATENDIMENTO", "CÓDIGO DESCRIÇÃO QTDE VALOR TOTAL", "Prestação de Serviço 250,00",
                "Deslocamento Técnico 0,00", "Garantia de 90 dias", "NOME DO RESPONSÁVEL:"});
}

TEST_F(ImpressaoLayoutsServicos, Duplicata07TwoBillsAPageByNumberAsTextWithoutWordsOutOfRange)
{
    int paginas = 0;
    const QString t = texto(PartesDuplicata07(9705, 9010, 9001), QStringLiteral("dup07_9705"), &paginas);
    EXPECT_EQ(paginas, 2);
    const QString p1 = testsupport::pdfPageText(arquivo(QStringLiteral("dup07_9705")), 1);
    EXPECT_TRUE(p1.contains(QStringLiteral("Cento e Cinquenta Reais"))) << p1.toStdString();
    emOrdem(t, {"Duplicata de Venda Mercantil", "Empresa Modelo Ltda", "R$ 150,00", "R$ 1.000.000,00", "R$ 0,00"});
    // "1", "10", "2": the number compared as text.
    const qsizetype dez = t.indexOf(QStringLiteral("R$ 1.000.000,00 10")), dois = t.indexOf(QStringLiteral("R$ 0,00 2"));
    EXPECT_GE(dez, 0) << t.toStdString();
    EXPECT_GT(dois, dez);
    emOrdem(t, {"Rua Faturamento,10 - Bloco A - Centro", "CNPJ Nº: 11.222.333/0001-81"});
    EXPECT_EQ(t.count(QStringLiteral("Reais")), 1);
    EXPECT_TRUE(Script::shown().empty());
}

TEST_F(ImpressaoLayoutsServicos, CommissionDetailGuardsAZeroTotalAndLeavesOutCreditedSellers)
{
    const QString zero = texto(PartesComissaoRecebimento(9706), QStringLiteral("comissao_9706"));
    // A seller whose flag is empty counts, without a name.
    emOrdem(zero, {"Detalhes da Comissão por Parcela", "Parcela Doc. Cobrança", "1 10/04/25 0,00 0,00% 0,00", "5,00 % 0,00",
                   "Total de Comissão da Parcela: 5,00 % 0,00", "Total: 0,00 100,00% 0,00"});
    const QString t = texto(PartesComissaoRecebimento(9707), QStringLiteral("comissao_9707"));
    emOrdem(t, {"1.000,00 100,00% 1.000,00 10,00%", "Vendedor 5,00 % 45,00", "Total de Comissão da Parcela: 5,00 % 45,00",
                "Total: 1.000,00 100,00% 45,00", "O número de controle indica"});
    ausentes(t, {"3,00 %", "Agro Gama 3"});
}

TEST_F(ImpressaoLayoutsServicos, ContactsReportListsTasksByConclusion)
{
    EXPECT_TRUE(PartesContatosComerciais(9703).empty());
    const QString t = texto(PartesContatosComerciais(9708), QStringLiteral("contatos_9708"));
    emOrdem(t, {"Tarefas Cadastradas para este Documento", "Documento: 1 4321", "Cliente: Agro Gama", "Assunto: Enviar proposta",
                "Assunto: Retornar a ligacao", "Cliente pediu desconto", "Qtde de Tarefas: 2", "Quorvel Zodurad"});
}

// The print of the operation reaches each layout: the dispatcher's codes
// open their preview, the layouts opened by class name a window holding it.
TEST_F(ImpressaoLayoutsServicos, EachModelOpensItsPreviewFromThePrint)
{
    printing::forms::installPrintingForms();
    commercial::forms::instalaTelasOperacao();
    for (const char* codigo : {"CL1", "CL2", "OCA1", "RTA"}) {
        SCOPED_TRACE(codigo);
        // A model the suite already has (RTA, with its margins) is kept
        // as it is for the tests that read it.
        testsupport::execute({QStringLiteral("insert into fix_modelo_doc (id_modelo_doc, cd_modelo_doc, ds_modelo_doc, "
                                             "qt_max_item, qt_max_parcela, tp_impressora, qt_copias, id_tp_documento) "
                                             "select coalesce(max(id_modelo_doc), 0) + 1, '%1', '%1', 0, 0, 'L', 1, 1 "
                                             "from fix_modelo_doc having count(case when cd_modelo_doc = '%1' then 1 end) = 0")
                                  .arg(QLatin1String(codigo))});
        EXPECT_TRUE(printing::ImprimeLayout(9702, QLatin1String(codigo), 1, QStringLiteral("TITULO")));
        QWidget* preview = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w) && w->isVisible())
                preview = w;
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->objectName(), QStringLiteral("preview") + QLatin1String(codigo == QByteArray("RTA") ? "RTA2" : codigo));
        preview->close();
        QApplication::processEvents();
    }
    const auto janela = [](const char* classe, QVariantMap p) {
        bool comPreview = false;
        Script::queueDialog([&comPreview](QDialog& d) {
            d.show();
            comPreview = d.findChild<platform::ui::ReportPreview*>() != nullptr;
            return int(QDialog::Accepted);
        });
        try {
            EXPECT_TRUE(commercial::AbreTelaOperacao(QLatin1String(classe), p, true)) << classe;
        } catch (const platform::SilentAbort&) {
            ADD_FAILURE() << classe << ": " << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
        }
        return comPreview;
    };
    EXPECT_TRUE(janela("TfrmImpressaoMemorial1", {{QStringLiteral("idNfComercio"), 9703}, {QStringLiteral("copias"), 1}}));
    EXPECT_TRUE(janela("TfrmRelatorioTecnico", {{QStringLiteral("idNfComercio"), 9704}}));
    EXPECT_TRUE(janela("Tfrmrel_detalhesComissao_recebimento", {{QStringLiteral("idNfComercio"), 9707}}));
    EXPECT_TRUE(janela("TfrmRelatorioContatoComercial", {{QStringLiteral("iidNfComercio"), 9708}}));
    // Duplicata 07 from the type's model; a model whose digit is not a
    // number is refused.
    testsupport::execute({"update or insert into fix_modelo_dup (id_modelo_dup, cd_modelo_dup, ds_modelo_dup, tp_impressora) values "
                          "(7, 'DUP7', 'DUPLICATA MODELO 7 - FOLHA A4', 'L') matching (id_modelo_dup)",
                          "update tab_nat_operacao set id_modelo_dup = 7 where id_nat_operacao = 9211"});
    shared::mainConnection().IBTransaction.commit();
    bool duplicata = false;
    Script::queueDialog([&duplicata](QDialog& d) {
        d.show();
        duplicata = d.findChild<platform::ui::ReportPreview*>() != nullptr && d.objectName() == QLatin1String("frmImpressaoDuplicata07");
        return int(QDialog::Accepted);
    });
    Script::clearShown();
    try {
        EXPECT_EQ(commercial::ImprimeDuplicatas(9705, 9211), 7);
    } catch (const platform::SilentAbort&) {
        ADD_FAILURE() << testsupport::mensagens().join(QLatin1Char('|')).toStdString() << " "
                      << testsupport::readValue(QStringLiteral("select '[' || cd_modelo_dup || ']' from fix_modelo_dup where id_modelo_dup = 7")).toStdString();
    }
    EXPECT_TRUE(duplicata);
    testsupport::execute({"update fix_modelo_dup set cd_modelo_dup = 'DUPX' where id_modelo_dup = 7"});
    shared::mainConnection().IBTransaction.commit();
    Script::clearShown();
    EXPECT_THROW(commercial::ImprimeDuplicatas(9705, 9211), platform::SilentAbort);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Não foi encontrado nenhum modelo de Duplicata")});
}

}  // namespace
