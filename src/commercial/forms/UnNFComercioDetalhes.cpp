// The header's columns of a service order and of a quote on tabs
// "6.Detalhes Técnicos" (technicians, hours, the parts and services
// invoices, the delivery) and "7.Detalhes Comerciais" (the print options
// the layouts read, the commercial conditions, the request, the process
// phase and the scheduling). Each editor is bound to its column; the lists
// they choose from are read again on every activation.
#include "commercial/forms/UnNFComercio.h"

#include "commercial/UnListasNFComercio.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/Application.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>

using namespace commercial::forms::componentes;

namespace {

constexpr int kAbaTecnica = 5;    // "6.Detalhes Técnicos"
constexpr int kAbaComercial = 6;  // "7.Detalhes Comerciais"

const QString kRotuloSolicitante = QStringLiteral("Solicitante");
const QString kRotuloModoSolicitacao = QStringLiteral("Modo de Solicitação");

// The print options of a document, as the layouts read them.
const std::pair<const char*, const char*> kOpcoesImpressao[] = {
    {"CT_GARANTIA", "Imprimir Garantia"},
    {"CT_MOSTRAR_FOTO", "Mostrar Foto dos Produtos"},
    {"CT_ESPECIFICACOES_TECNICAS", "Imprimir Especificações Técnicas"},
    {"CT_INTERNET", "Imprimir Link da Internet"},
    {"CT_CUSTO_MARGEM", "Mostrar Custo e Margem"},
    {"CT_FRETE", "Mostrar Frete Unitário"},
    {"CT_MOSTRAR_COMISSAO", "Mostrar Comissão"},
    {"ST_OMITIR_VL_PRODUTO", "Omitir Valores dos Produtos"},
    {"ST_OMITIR_VL_SERVICO", "Omitir Valores dos Serviços"},
    {"ST_OMITIR_COD_FAB", "Omitir Código do Fabricante"},
};

QLineEdit* editData(const char* nome)
{
    QLineEdit* e = edit(nome);
    e->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    e->setProperty("papelTrava", QStringLiteral("data"));
    e->setMinimumWidth(95);
    e->setMaximumWidth(110);
    return e;
}

QLineEdit* editHora(const char* nome)
{
    QLineEdit* e = edit(nome);
    e->setPlaceholderText(QStringLiteral("hh:mm"));
    e->setMinimumWidth(70);
    e->setMaximumWidth(90);
    return e;
}

QLineEdit* editInteiro(const char* nome, int digitos)
{
    QLineEdit* e = edit(nome);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digitos)), e));
    e->setMaximumWidth(110);
    return e;
}

QLabel* rotulo(const QString& texto, QWidget* campo)
{
    auto* r = new QLabel(texto);
    r->setBuddy(campo);
    return r;
}

// Label and editor pairs, two pairs a line.
void poePares(QGridLayout* g, std::initializer_list<std::pair<QLabel*, QWidget*>> pares)
{
    int i = 0;
    for (const auto& [r, w] : pares) {
        g->addWidget(r, i / 2, (i % 2) * 2);
        g->addWidget(w, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    // What is left goes beside the pairs, not between a label and its editor.
    g->setColumnStretch(4, 1);
}

}  // namespace

void TfrmNFComercio::montaDetalhesOperacao()
{
    auto bindEdit = [this](auto* w, const char* campo) { binder_->bind(w, QLatin1String(campo)); };

    // --- tab 6: the service order ---
    lkTecnicoOrcamento = lista("lkTecnicoOrcamento");
    lkTecnicoConserto = lista("lkTecnicoConserto");
    lkTipoOperacaoTecnica = lista("lkTipoOperacaoTecnica");
    for (QComboBox* c : {lkTecnicoOrcamento, lkTecnicoConserto, lkTipoOperacaoTecnica})
        c->setMinimumWidth(260);
    edtHorasTrabalhadas = edit("edtHorasTrabalhadas");
    edtHorasTrabalhadas->setProperty("papelTrava", QStringLiteral("valor"));
    edtHorasTrabalhadas->setMaximumWidth(110);
    edtNfPecas = editInteiro("edtNfPecas", 9);
    edtEmissaoNf = editData("edtEmissaoNf");
    edtNfServicos = editInteiro("edtNfServicos", 9);
    edtDataEntrega = editData("edtDataEntrega");
    bindEdit(lkTecnicoOrcamento, "ID_TECNICO_ORCAMENTO");
    bindEdit(lkTecnicoConserto, "ID_TECNICO_CONSERTO");
    bindEdit(lkTipoOperacaoTecnica, "ID_TP_OPERACAO");
    bindEdit(edtHorasTrabalhadas, "QT_HORAS_TRABALHADAS");
    bindEdit(edtNfPecas, "NO_NF_PECAS");
    bindEdit(edtEmissaoNf, "DT_EMISSAO_NF");
    bindEdit(edtNfServicos, "NO_NF_SERVICOS");
    bindEdit(edtDataEntrega, "DT_ENTREGA");
    auto* ordem = new QGroupBox(QStringLiteral("Ordem de Serviço"));
    ordem->setObjectName(QStringLiteral("grpOrdemServico"));
    auto* go = new QGridLayout(ordem);
    go->setVerticalSpacing(3);
    poePares(go, {{rotulo(QStringLiteral("Técnico Orçamento"), lkTecnicoOrcamento), lkTecnicoOrcamento},
                  {rotulo(QStringLiteral("Técnico Conserto"), lkTecnicoConserto), lkTecnicoConserto},
                  {rotulo(QStringLiteral("Tipo de Serviço"), lkTipoOperacaoTecnica), lkTipoOperacaoTecnica},
                  {rotulo(QStringLiteral("Horas Trabalhadas"), edtHorasTrabalhadas), edtHorasTrabalhadas},
                  {rotulo(QStringLiteral("Nº NF de Peças"), edtNfPecas), edtNfPecas},
                  {rotulo(QStringLiteral("Data NF de Peças"), edtEmissaoNf), edtEmissaoNf},
                  {rotulo(QStringLiteral("Nº NF de Serviços"), edtNfServicos), edtNfServicos},
                  {rotulo(QStringLiteral("Data da Entrega"), edtDataEntrega), edtDataEntrega}});
    if (auto* v = qobject_cast<QBoxLayout*>(pc->widget(kAbaTecnica)->layout()))
        v->insertWidget(0, ordem);

    // --- tab 7: print options, conditions, request, phase, scheduling ---
    auto* impressao = new QGroupBox(QStringLiteral("Opções de Impressão"));
    impressao->setObjectName(QStringLiteral("grpOpcoesImpressao"));
    auto* gi = new QGridLayout(impressao);
    gi->setVerticalSpacing(2);
    int i = 0;
    for (const auto& [coluna, texto] : kOpcoesImpressao) {
        auto* b = new QCheckBox(QString::fromUtf8(texto));
        b->setObjectName(QStringLiteral("chk") + QLatin1String(coluna));
        bindEdit(b, coluna);
        opcoesImpressao.insert(QLatin1String(coluna), b);
        gi->addWidget(b, i % 5, i / 5);
        ++i;
    }

    edtPrazoEntrega = edit("edtPrazoEntrega");
    edtPrazoEntrega->setMaxLength(30);
    edtDiasValidade = editInteiro("edtDiasValidade", 4);
    edtDiasGarantia = editInteiro("edtDiasGarantia", 4);
    bindEdit(edtPrazoEntrega, "DS_PRAZO_ENTREGA");
    bindEdit(edtDiasValidade, "QT_DIAS_VALIDADE");
    bindEdit(edtDiasGarantia, "QT_DIAS_GARANTIA");
    auto* condicoes = new QGroupBox(QStringLiteral("Condições Comerciais"));
    condicoes->setObjectName(QStringLiteral("grpCondicoesComerciais"));
    auto* gc = new QGridLayout(condicoes);
    gc->setVerticalSpacing(3);
    gc->addWidget(rotulo(QStringLiteral("Prazo de Entrega"), edtPrazoEntrega), 0, 0);
    gc->addWidget(edtPrazoEntrega, 0, 1, 1, 3);
    gc->addWidget(rotulo(QStringLiteral("Dias de Validade"), edtDiasValidade), 1, 0);
    gc->addWidget(edtDiasValidade, 1, 1);
    gc->addWidget(rotulo(QStringLiteral("Dias de Garantia"), edtDiasGarantia), 1, 2);
    gc->addWidget(edtDiasGarantia, 1, 3);

    edtSolicitante = edit("edtSolicitante");
    edtSolicitante->setMaxLength(60);
    lkModoSolicitacao = lista("lkModoSolicitacao");
    edtDataSolicitacao = editData("edtDataSolicitacao");
    edtHoraSolicitacao = editHora("edtHoraSolicitacao");
    chkEmergencia = new QCheckBox(QStringLiteral("Emergência"));
    chkEmergencia->setObjectName(QStringLiteral("chkEmergencia"));
    chkIndicacao = new QCheckBox(QStringLiteral("Indicação"));
    chkIndicacao->setObjectName(QStringLiteral("chkIndicacao"));
    chkVerificacao = new QCheckBox(QStringLiteral("Verificação"));
    chkVerificacao->setObjectName(QStringLiteral("chkVerificacao"));
    bindEdit(edtSolicitante, "NM_SOLICITANTE");
    bindEdit(lkModoSolicitacao, "ID_SOLICITACAO");
    bindEdit(edtDataSolicitacao, "DT_SOLICITACAO");
    bindEdit(edtHoraSolicitacao, "HR_SOLICITACAO");
    bindEdit(chkEmergencia, "ST_EMERGENCIA");
    bindEdit(chkIndicacao, "ST_INDICACAO");
    bindEdit(chkVerificacao, "ST_VERIFICACAO");
    lblSolicitante = rotulo(kRotuloSolicitante, edtSolicitante);
    lblSolicitante->setObjectName(QStringLiteral("lblSolicitante"));
    lblModoSolicitacao = rotulo(kRotuloModoSolicitacao, lkModoSolicitacao);
    lblModoSolicitacao->setObjectName(QStringLiteral("lblModoSolicitacao"));
    auto* solicitacao = new QGroupBox(QStringLiteral("Solicitação"));
    solicitacao->setObjectName(QStringLiteral("grpSolicitacao"));
    auto* gs = new QGridLayout(solicitacao);
    gs->setVerticalSpacing(3);
    gs->addWidget(lblSolicitante, 0, 0);
    gs->addWidget(edtSolicitante, 0, 1);
    gs->addWidget(lblModoSolicitacao, 1, 0);
    gs->addWidget(lkModoSolicitacao, 1, 1);
    auto* quando = new QHBoxLayout;
    quando->addWidget(edtDataSolicitacao);
    quando->addWidget(rotulo(QStringLiteral("Hora"), edtHoraSolicitacao));
    quando->addWidget(edtHoraSolicitacao);
    quando->addStretch();
    gs->addWidget(rotulo(QStringLiteral("Data"), edtDataSolicitacao), 2, 0);
    gs->addLayout(quando, 2, 1);
    auto* marcas = new QHBoxLayout;
    for (QCheckBox* b : {chkEmergencia, chkIndicacao, chkVerificacao})
        marcas->addWidget(b);
    marcas->addStretch();
    gs->addLayout(marcas, 3, 0, 1, 2);
    gs->setColumnStretch(1, 1);

    // The phase is changed by "Alterar Fase" (tab 9), with its checks and
    // its log; here it is shown.
    lkFaseProcesso = lista("lkFaseProcesso");
    edtDataFase = editData("edtDataFase");
    edtMotivoFinalizacao = edit("edtMotivoFinalizacao");
    bindEdit(lkFaseProcesso, "ID_SITUACAO_ORCAMENTO");
    bindEdit(edtDataFase, "DT_SITUACAO_ORCAMENTO");
    bindEdit(edtMotivoFinalizacao, "DS_MOTIVO_FINALIZACAO");
    for (QWidget* w : std::initializer_list<QWidget*>{lkFaseProcesso, edtDataFase, edtMotivoFinalizacao}) {
        binder_->setReadOnly(w, true);
        w->setProperty("semTrava", true);
    }
    auto* fase = new QGroupBox(QStringLiteral("Fase do Processo"));
    fase->setObjectName(QStringLiteral("grpFaseProcesso"));
    auto* gf = new QGridLayout(fase);
    gf->setVerticalSpacing(3);
    gf->addWidget(rotulo(QStringLiteral("Fase"), lkFaseProcesso), 0, 0);
    gf->addWidget(lkFaseProcesso, 0, 1);
    gf->addWidget(rotulo(QStringLiteral("Data"), edtDataFase), 0, 2);
    gf->addWidget(edtDataFase, 0, 3);
    gf->addWidget(rotulo(QStringLiteral("Motivo"), edtMotivoFinalizacao), 1, 0);
    gf->addWidget(edtMotivoFinalizacao, 1, 1, 1, 3);
    gf->setColumnStretch(1, 1);

    chkAgendamento = new QCheckBox(QStringLiteral("Agendado"));
    chkAgendamento->setObjectName(QStringLiteral("chkAgendamento"));
    edtDataAgendamento = editData("edtDataAgendamento");
    edtHoraAgendamento = editHora("edtHoraAgendamento");
    edtObsAgendamento = edit("edtObsAgendamento");
    edtObsAgendamento->setMaxLength(250);
    bindEdit(chkAgendamento, "ST_AGENDAMENTO");
    bindEdit(edtDataAgendamento, "DT_AGENDAMENTO");
    bindEdit(edtHoraAgendamento, "HR_AGENDAMENTO");
    bindEdit(edtObsAgendamento, "DS_OBS_AGENDAMENTO");
    auto* agenda = new QGroupBox(QStringLiteral("Agendamento"));
    agenda->setObjectName(QStringLiteral("grpAgendamento"));
    auto* ga = new QGridLayout(agenda);
    ga->setVerticalSpacing(3);
    ga->addWidget(chkAgendamento, 0, 0, 1, 2);
    auto* quandoAgenda = new QHBoxLayout;
    quandoAgenda->addWidget(edtDataAgendamento);
    quandoAgenda->addWidget(rotulo(QStringLiteral("Hora"), edtHoraAgendamento));
    quandoAgenda->addWidget(edtHoraAgendamento);
    quandoAgenda->addStretch();
    ga->addWidget(rotulo(QStringLiteral("Data"), edtDataAgendamento), 1, 0);
    ga->addLayout(quandoAgenda, 1, 1);
    ga->addWidget(rotulo(QStringLiteral("Observação"), edtObsAgendamento), 2, 0);
    ga->addWidget(edtObsAgendamento, 2, 1);
    ga->setColumnStretch(1, 1);

    // Three columns: the contact, the request, and the conditions with the
    // market research and the phase; under them the print options across
    // two columns and the scheduling.
    auto* painel = pc->widget(kAbaComercial)->findChild<QWidget*>(QStringLiteral("pnlContatoDocumento"));
    auto* g = painel ? qobject_cast<QGridLayout*>(painel->layout()) : nullptr;
    if (!g)
        return;
    QWidget* pesquisa = painel->findChild<QGroupBox*>(QStringLiteral("GroupBoxPesquisaMercado"));
    if (pesquisa)
        g->removeWidget(pesquisa);
    auto coluna = [](std::initializer_list<QWidget*> grupos) {
        auto* v = new QVBoxLayout;
        for (QWidget* w : grupos)
            if (w)
                v->addWidget(w);
        v->addStretch();
        return v;
    };
    if (QLayoutItem* contato = g->itemAtPosition(0, 0); contato && contato->widget()) {
        QWidget* w = contato->widget();
        g->removeWidget(w);
        g->addLayout(coluna({w}), 0, 0);
    }
    g->addLayout(coluna({solicitacao}), 0, 1);
    g->addLayout(coluna({condicoes, pesquisa, fase}), 0, 2);
    g->addWidget(impressao, 1, 0, 1, 2, Qt::AlignTop);
    g->addLayout(coluna({agenda}), 1, 2);
    g->setRowStretch(1, 0);
    g->setRowStretch(2, 1);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(2, 3);

    connect(pc, &QTabWidget::currentChanged, this, [this](int indice) {
        if (indice == kAbaComercial)
            shell::runGuarded([this] { mostraLegendasSolicitacao(); });
    });
}

void TfrmNFComercio::carregaListasDetalhes()
{
    auto& tr = commercial::transacaoTelas();
    const commercial::OpcoesLista tecnicos = commercial::LeLista(tr, commercial::ListaOperacao::Tecnicos);
    carregaLista(lkTecnicoOrcamento, tecnicos);
    carregaLista(lkTecnicoConserto, tecnicos);
    carregaLista(lkTipoOperacaoTecnica, commercial::LeLista(tr, commercial::ListaOperacao::TiposOperacaoTecnica));
    carregaLista(lkModoSolicitacao, commercial::LeLista(tr, commercial::ListaOperacao::ModosSolicitacao));
    carregaLista(lkFaseProcesso, commercial::FasesProcesso(tr));
}

void TfrmNFComercio::mostraLegendasSolicitacao()
{
    const commercial::LegendasSolicitacao l = commercial::LeLegendasSolicitacao(commercial::transacaoTelas());
    lblSolicitante->setText(l.solicitante.isEmpty() ? kRotuloSolicitante : l.solicitante);
    lblModoSolicitacao->setText(l.modo.isEmpty() ? kRotuloModoSolicitacao : l.modo);
}
