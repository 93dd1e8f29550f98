#include "commercial/forms/UnOutrasAcoesEmLoteOperacaoComercial.h"

#include "commercial/UnAcoesEmLote.h"
#include "commercial/UnPesquisaOperacaoComercial.h"
#include "shared/EntregaPlanilha.h"
#include "shared/MainConnection.h"
#include "commercial/forms/UnPesquisaOperacaoComercial.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/MemoryTable.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shared/UnLog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QPushButton* loteBotao(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

// A group: the label telling what the action does, its buttons beside it.
QGroupBox* loteGrupo(const QString& titulo, const QString& acao, std::initializer_list<QWidget*> controles)
{
    auto* g = new QGroupBox(titulo);
    auto* h = new QHBoxLayout(g);
    auto* l = new QLabel(acao);
    l->setWordWrap(true);
    h->addWidget(l, 1);
    auto* botoes = new QVBoxLayout;
    for (QWidget* w : controles)
        botoes->addWidget(w);
    h->addLayout(botoes);
    return g;
}

QWidget* lotePagina(QTabWidget* pc, const char* nome, const QString& titulo, std::initializer_list<QWidget*> grupos)
{
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    auto* v = new QVBoxLayout(p);
    for (QWidget* g : grupos)
        v->addWidget(g);
    v->addStretch();
    pc->addTab(p, titulo);
    return p;
}

}  // namespace

TfrmOutrasAcoesEmLoteOperacaoComercial::TfrmOutrasAcoesEmLoteOperacaoComercial(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOutrasAcoesEmLoteOperacaoComercial"));
    setWindowTitle(QStringLiteral("Ações em Lote para os Documentos Marcados"));
    auto* coluna = new QVBoxLayout(this);
    pc = new QTabWidget(this);
    pc->setObjectName(QStringLiteral("pc"));
    coluna->addWidget(pc);

    btnResumir = loteBotao("btnResumir", QStringLiteral("Resumir"));
    auto* regras = new QWidget;
    {
        auto combo = [](const char* nome) {
            auto* c = new QComboBox;
            c->setObjectName(QLatin1String(nome));
            c->setMinimumContentsLength(46);
            c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            return c;
        };
        auto hora = [](const char* nome) {
            auto* e = new QLineEdit;
            e->setObjectName(QLatin1String(nome));
            e->setInputMask(QStringLiteral("90:00"));
            e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 16);
            return e;
        };
        auto rotulo = [](const QString& texto, QWidget* amigo) {
            auto* l = new QLabel(texto);
            l->setBuddy(amigo);
            return l;
        };
        lkDestinatario = combo("lkDestinatario");
        lkNaturezaOperacao = combo("lkNaturezaOperacao");
        lkNaturezaOperacao2 = combo("lkNaturezaOperacao2");
        ckbUsarCustoProduto = new QCheckBox(QStringLiteral("3. Usar o preço de custo dos produtos"));
        ckbUsarCustoProduto->setObjectName(QStringLiteral("ckbUsarCustoProduto"));
        ckbApenasHorario = new QCheckBox(QStringLiteral("4. Apenas para o horário"));
        ckbApenasHorario->setObjectName(QStringLiteral("ckbApenasHorario"));
        ckbPermitirProcessados = new QCheckBox(QStringLiteral("7. Permitir gerar o resumo de documentos já processados"));
        ckbPermitirProcessados->setObjectName(QStringLiteral("ckbPermitirProcessados"));
        mskHoraInicio = hora("mskHoraInicio");
        mskHoraFim = hora("mskHoraFim");

        auto* g = new QGridLayout(regras);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(rotulo(QStringLiteral("&1. Usar Destinatário / Remetente"), lkDestinatario), 0, 0);
        g->addWidget(lkDestinatario, 0, 1);
        g->addWidget(rotulo(QStringLiteral("&2. Usar Natureza de Operação 1"), lkNaturezaOperacao), 1, 0);
        g->addWidget(lkNaturezaOperacao, 1, 1);
        g->addWidget(ckbUsarCustoProduto, 2, 0, 1, 2);
        auto* janela = new QHBoxLayout;
        janela->addWidget(ckbApenasHorario);
        janela->addWidget(rotulo(QStringLiteral("das"), mskHoraInicio));
        janela->addWidget(mskHoraInicio);
        janela->addWidget(rotulo(QStringLiteral("as"), mskHoraFim));
        janela->addWidget(mskHoraFim);
        janela->addWidget(new QLabel(QStringLiteral("h")));
        janela->addStretch();
        g->addLayout(janela, 3, 0, 1, 2);
        g->addWidget(rotulo(QStringLiteral("5. Fora deste horário usar \nNatureza de Operação 2"), lkNaturezaOperacao2), 4, 0);
        g->addWidget(lkNaturezaOperacao2, 4, 1);
        auto texto = [](const QString& t) {
            auto* l = new QLabel(t);
            l->setWordWrap(true);
            return l;
        };
        g->addWidget(texto(QStringLiteral("6. Antes deste horário, usar o dia anterior como data de emissão do documento gerado.")),
                     5, 0, 1, 2);
        g->addWidget(ckbPermitirProcessados, 6, 0, 1, 2);
        g->addWidget(texto(QStringLiteral("8. Os documentos cancelados serão ignorados.")), 7, 0, 1, 2);
        g->addWidget(texto(QStringLiteral("9. Na geração do documento para o K230 do Sped Fiscal serão incluídos apenas produtos"
                                          " com Tipo para EFD 03 ou 04.")),
                     8, 0, 1, 2);
        g->setColumnStretch(1, 1);
        for (QCheckBox* c : {ckbApenasHorario, ckbUsarCustoProduto, ckbPermitirProcessados})
            connect(c, &QCheckBox::clicked, this, [this] { ckbApenasHorarioClick(); });
    }
    auto* grupoResumo = loteGrupo(QStringLiteral("Resumo dos Produtos"),
                                  QStringLiteral("Ação: Criar um ou mais documentos, contendo um resumo dos produtos dos"
                                                 " documentos marcados, usando as regras indicadas abaixo."),
                                  {btnResumir});
    {
        // The rules under the action's text, the button beside them.
        auto* h = static_cast<QHBoxLayout*>(grupoResumo->layout());
        QLayoutItem* item = h->takeAt(0);
        auto* coluna = new QVBoxLayout;
        coluna->addWidget(item->widget());
        delete item;
        coluna->addWidget(regras);
        h->insertLayout(0, coluna, 1);
    }
    lotePagina(pc, "tsResumir", QStringLiteral("1. Resumir"), {grupoResumo});
    btAgrupar = loteBotao("btAgrupar", QStringLiteral("Agrupar"));
    lotePagina(pc, "tsAgrupar", QStringLiteral("2. Agrupar"),
               {loteGrupo(QStringLiteral("Agrupamento de Operações Comerciais"),
                          QStringLiteral("Ação: Agrupar todos os produtos e pagamentos dos documentos marcados, em um novo"
                                         " documento com as mesmas características dos documentos de origem, usando as"
                                         " regras indicadas abaixo:\n\n1. Os produtos e as parcelas serão excluídos dos"
                                         " documentos de origem e incluídos no novo documento. \n\n2. O tipo de movimento"
                                         " de estoque do documento de origem será alterado de Entrada / Saída Pendente"
                                         " para Entrada / Saída sem Movimento."),
                          {btAgrupar})});

    btAtualizaEstoque = loteBotao("btAtualizaEstoque", QStringLiteral("Atualizar Estoque Previsto"));
    btnAtualizarTipoMovEstoque =
        loteBotao("btnAtualizarTipoMovEstoque", QStringLiteral("Atualizar Tipo de Movimento de Estoque"));
    btnAtulizarMarcarComissao = loteBotao("btnAtulizarMarcarComissao", QStringLiteral("Marcar para Atualizar a Comissão"));
    BitBtn3 = loteBotao("BitBtn3", QStringLiteral("Desmarcar a Atualização da Comissão"));
    lotePagina(pc, "tsAtualizar", QStringLiteral("3. Atualizar"),
               {loteGrupo(QStringLiteral("Estoque Previsto"),
                          QStringLiteral("Ação: Atualizar o estoque previsto para cada um dos produtos dos documentos marcados"),
                          {btAtualizaEstoque}),
                loteGrupo(QStringLiteral("Tipo de Movimento de Estoque"),
                          QStringLiteral("Ação: Atualizar para o tipo de movimento de estoque indicado na natureza de operação"
                                         " de cada documento marcado. Os documentos Cancelados e Excluídos não serão alterados."),
                          {btnAtualizarTipoMovEstoque}),
                loteGrupo(QStringLiteral("Comissão de Venda"),
                          QStringLiteral("Ação: Marcar / Desmarcar a indicação de Atualizar a Comissão das Operações Comerciais"
                                         " marcadas. Os documentos marcados serão processados automaticamente pelo quorvel"
                                         " Monitor de Comissão no horário que estiver agendado."),
                          {btnAtulizarMarcarComissao, BitBtn3})});

    btnExcluirDocumentosNulos = loteBotao("btnExcluirDocumentosNulos", QStringLiteral("Excluir Nulos"));
    btnAlterarSituacaoImpressoArquivado = loteBotao("btnAlterarSituacaoImpressoArquivado", QStringLiteral("Alterar Situação"));
    btnEliminarPendenciaNFSe = loteBotao("btnEliminarPendenciaNFSe", QStringLiteral("Eliminar Pendência NFS-e"));
    btnEliminarPendenciaNFe = loteBotao("btnEliminarPendenciaNFe", QStringLiteral("Eliminar Pendência NF-e"));
    btnEliminarPendenciaNFeNaoAut = loteBotao("btnEliminarPendenciaNFeNaoAut", QStringLiteral("Eliminar NF-e Não Autorizadas"));
    lotePagina(pc, "tsPendencias", QStringLiteral("4. Pendências"),
               {loteGrupo(QStringLiteral("Excluir documentos nulos"),
                          QStringLiteral("Ação: Excluir documentos marcados, sem número, com valor zero, sem movimentos"
                                         " financeiros e sem NF-e."),
                          {btnExcluirDocumentosNulos}),
                loteGrupo(QStringLiteral("Alterar situação para Impresso ou Arquivado"),
                          QStringLiteral("Ação: Alterar a situação dos documentos Calculados para Impresso ou Arquivado."),
                          {btnAlterarSituacaoImpressoArquivado}),
                loteGrupo(QStringLiteral("Eliminar pendência de NFS-e gerada"),
                          QStringLiteral("Ação: Eliminar pendência de impressão de NFS-e gerada."), {btnEliminarPendenciaNFSe}),
                loteGrupo(QStringLiteral("Eliminar pendência de NF-e gerada"),
                          QStringLiteral("Ação: Eliminar pendência de impressão de NF-e gerada."), {btnEliminarPendenciaNFe}),
                loteGrupo(QStringLiteral("Eliminar Pendência de NF-e Não Autorizada"),
                          QStringLiteral("Ação: Limpar a lista das NF-e não autorizadas pela Receita Estadual."),
                          {btnEliminarPendenciaNFeNaoAut})});

    btExportarTRalvena = loteBotao("btExportarTRalvena", QStringLiteral("Exportar"));
    BitBtn1 = loteBotao("BitBtn1", QStringLiteral("Gerar Planilha"));
    mskNomeRelatorio = new QLineEdit(QString::fromUtf8(commercial::kNomePlanilhaOperacoes));
    mskNomeRelatorio->setObjectName(QStringLiteral("mskNomeRelatorio"));
    mskNomeRelatorio->setMaxLength(100);
    mskNomeRelatorio->setMinimumWidth(mskNomeRelatorio->fontMetrics().horizontalAdvance(QStringLiteral("Pesquisa de Operações Comerciais")) + 24);
    auto* nome = new QWidget;
    auto* fn = new QFormLayout(nome);
    fn->setContentsMargins(0, 0, 0, 0);
    auto* rotuloNome = new QLabel(QStringLiteral("&Nome da Planilha"));
    rotuloNome->setBuddy(mskNomeRelatorio);
    fn->addRow(rotuloNome, mskNomeRelatorio);
    auto* grupoPlanilha = loteGrupo(QStringLiteral("Exportar Operações Comerciais"),
                                    QStringLiteral("Ação: Gerar uma planilha das operações comerciais marcadas."), {BitBtn1});
    static_cast<QVBoxLayout*>(static_cast<QHBoxLayout*>(grupoPlanilha->layout())->itemAt(1)->layout())->insertWidget(0, nome);
    lotePagina(pc, "tsExportar", QStringLiteral("5. Exportar"),
               {loteGrupo(QStringLiteral("Exportar para Tralvena"),
                          QStringLiteral("Ação: Marcar os documentos selecionados que estejam com a situação IMPRESSO ou"
                                         " CANCELADO e que a natureza de operação esteja marcada para exportação Tralvena"),
                          {btExportarTRalvena}),
                grupoPlanilha});

    auto* rodape = new QHBoxLayout;
    lblQtdeDocumentos = new QLabel;
    lblQtdeDocumentos->setObjectName(QStringLiteral("lblQtdeDocumentos"));
    lblValorTotal = new QLabel;
    lblValorTotal->setObjectName(QStringLiteral("lblValorTotal"));
    rodape->addWidget(new QLabel(QStringLiteral("Qtde de documentos marcados:")));
    rodape->addWidget(lblQtdeDocumentos);
    rodape->addSpacing(20);
    rodape->addWidget(new QLabel(QStringLiteral("Valor Total:")));
    rodape->addWidget(lblValorTotal);
    rodape->addStretch();
    btnFechar = loteBotao("btnFechar", QStringLiteral("&Fechar"));
    rodape->addWidget(btnFechar);
    coluna->addLayout(rodape);

    auto liga = [this](QPushButton* b, std::function<void()> acao) {
        // The progress window closes over the dialog: the keys come back to it.
        connect(b, &QPushButton::clicked, this, [this, acao = std::move(acao)] {
            shell::runGuarded(acao);
            if (isVisible())
                activateWindow();
        });
    };
    liga(btnResumir, [this] { btnResumirClick(); });
    liga(btAgrupar, [this] { btAgruparClick(); });
    liga(btAtualizaEstoque, [this] { commercial::AtualizaEstoquePrevistoMarcados(idsMarcados()); });
    liga(btnAtualizarTipoMovEstoque, [this] { commercial::AtualizaTipoMovEstoqueMarcados(idsMarcados()); });
    liga(btnAtulizarMarcarComissao, [this] { commercial::MarcaAtualizacaoComissao(idsMarcados(), QStringLiteral("S")); });
    liga(BitBtn3, [this] { commercial::MarcaAtualizacaoComissao(idsMarcados(), QStringLiteral("N")); });
    using commercial::TipoPendencia;
    liga(btnExcluirDocumentosNulos, [this] { commercial::ExecutaPendencias(idsMarcados(), TipoPendencia::Nulo); });
    liga(btnAlterarSituacaoImpressoArquivado,
         [this] { commercial::ExecutaPendencias(idsMarcados(), TipoPendencia::CalculadoNumerado); });
    liga(btnEliminarPendenciaNFSe, [this] { commercial::ExecutaPendencias(idsMarcados(), TipoPendencia::PendenciaNFSe); });
    liga(btnEliminarPendenciaNFe, [this] { commercial::ExecutaPendencias(idsMarcados(), TipoPendencia::PendenciaNFe); });
    liga(btnEliminarPendenciaNFeNaoAut,
         [this] { commercial::ExecutaPendencias(idsMarcados(), TipoPendencia::NFeNaoAutorizada); });
    liga(btExportarTRalvena, [this] { commercial::MarcaExportacaoTralvena(idsMarcados()); });
    liga(BitBtn1, [this] { GeraPlanilha(); });
    liga(btnFechar, [this] { btnFecharClick(); });
    // Esc is "Fechar": the search runs again.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { btnFecharClick(); });
    resize(760, 520);
}

void TfrmOutrasAcoesEmLoteOperacaoComercial::ligaPesquisa(TfrmPesquisaOperacaoComercial* pesquisa)
{
    pesquisa_ = pesquisa;
    cdsAuxiliar = pesquisa ? &pesquisa->cdsOperacao : nullptr;
}

void TfrmOutrasAcoesEmLoteOperacaoComercial::showEvent(QShowEvent* event)
{
    if (!cdsAuxiliar)
        ligaPesquisa(qobject_cast<TfrmPesquisaOperacaoComercial*>(property("pesquisa").value<QObject*>()));
    pc->setCurrentIndex(0);
    carregaOpcoesResumo();
    mostraTotais();
    QDialog::showEvent(event);
}

int TfrmOutrasAcoesEmLoteOperacaoComercial::ContaDocumentosMarcados() const
{
    if (!cdsAuxiliar)
        return 0;
    cdsAuxiliar->setFilterEquals(QStringLiteral("st_marcado"), QStringLiteral("S"));
    return cdsAuxiliar->recordCount();
}

std::vector<int> TfrmOutrasAcoesEmLoteOperacaoComercial::idsMarcados() const
{
    std::vector<int> ids;
    if (!cdsAuxiliar)
        return ids;
    ContaDocumentosMarcados();
    for (cdsAuxiliar->first(); !cdsAuxiliar->eof(); cdsAuxiliar->next())
        ids.push_back(cdsAuxiliar->value(QStringLiteral("id_nf_comercio")).toInt());
    cdsAuxiliar->first();
    return ids;
}

void TfrmOutrasAcoesEmLoteOperacaoComercial::mostraTotais()
{
    const int qtde = ContaDocumentosMarcados();
    platform::Decimal total;
    if (cdsAuxiliar) {
        for (cdsAuxiliar->first(); !cdsAuxiliar->eof(); cdsAuxiliar->next()) {
            const QVariant v = cdsAuxiliar->value(QStringLiteral("vl_total_nf"));
            if (v.isValid() && !v.isNull())
                total += v.value<platform::Decimal>();
        }
        cdsAuxiliar->first();
    }
    lblQtdeDocumentos->setText(platform::formatFloat(platform::Decimal(qtde), QStringLiteral("###,##0")));
    lblValorTotal->setText(platform::formatFloat(total, QStringLiteral("#,###,##0.00")));
}

QString TfrmOutrasAcoesEmLoteOperacaoComercial::GeraPlanilha()
{
    const QString nome = commercial::ValidaNomePlanilhaOperacoes(mskNomeRelatorio->text());
    const QString caminho = shared::workbookPath(platform::programFolder(), nome);
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        throw std::runtime_error(QStringLiteral("Não pode ser Criado o Diretório %1").arg(pasta).toStdString());
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho)) {
        platform::ui::messageBox(QStringLiteral("Não foi possivel deletar o arquivo ") + nome
                                     + QStringLiteral("\rFeche este arquivo caso esteja em uso."),
                                 platform::ui::Icon::Warning);
        return {};
    }
    ContaDocumentosMarcados();
    if (!cdsAuxiliar || cdsAuxiliar->isEmpty()) {
        platform::ui::messageBox(QStringLiteral("Nenhum Registro Encontrado"), platform::ui::Icon::Warning);
        return {};
    }
    try {
        commercial::GeraPlanilhaOperacoes(*cdsAuxiliar, caminho);
    } catch (const platform::workbook::WorkbookError& e) {
        platform::ui::messageBox(QStringLiteral("O sistema não conseguiu criar o Arquivo.\r") + QString::fromUtf8(e.what()),
                                 platform::ui::Icon::Warning);
        return {};
    }
    shared::entregaPlanilha(caminho);
    return caminho;
}

int TfrmOutrasAcoesEmLoteOperacaoComercial::btAgruparClick()
{
    const int novo = commercial::AgrupaOperacoes(idsMarcados(), shared::logUser());
    platform::ui::messageBox(
        QStringLiteral("Agrupamento realizado com sucesso. O documento gerado será mostrado a seguir."), platform::ui::Icon::Warning);
    // The operation form shows the new document unless it is already open.
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
        mw->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"), novo, false);
    reject();
    return novo;
}

namespace {

void resumoEnche(QComboBox* c, const QString& vazio, const commercial::OpcoesLista& itens, int chave)
{
    c->clear();
    c->addItem(vazio, QVariant());
    for (const auto& i : itens)
        c->addItem(i.texto, i.chave);
    const int indice = chave ? c->findData(chave) : 0;
    c->setCurrentIndex(indice < 0 ? 0 : indice);
}

int resumoChave(const QComboBox* c) { return c->currentData().isValid() ? c->currentData().toInt() : 0; }

QTime resumoHora(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    QTime h = QTime::fromString(t, QStringLiteral("H:mm"));
    if (!h.isValid())
        h = QTime::fromString(t, QStringLiteral("HH:mm"));
    return h;
}

}  // namespace

void TfrmOutrasAcoesEmLoteOperacaoComercial::carregaOpcoesResumo()
{
    const commercial::OpcoesResumo o = commercial::LeOpcoesResumo();
    auto& tr = shared::mainConnection().IBT_Gen;
    using commercial::ListaPesquisa;
    resumoEnche(lkDestinatario, QStringLiteral("<Manter o Destinatário / Remetente dos documentos de origem>"),
                commercial::LeListaPesquisa(tr, ListaPesquisa::Pessoas), o.destinatario);
    const commercial::OpcoesLista naturezas = commercial::LeListaPesquisa(tr, ListaPesquisa::Naturezas);
    resumoEnche(lkNaturezaOperacao, QStringLiteral("<Manter a Natureza de Operação dos documentos de origem>"), naturezas,
                o.natureza1);
    resumoEnche(lkNaturezaOperacao2, QString(), naturezas, o.natureza2);
    ckbUsarCustoProduto->setChecked(o.usarCusto);
    ckbApenasHorario->setChecked(o.apenasHorario);
    mskHoraInicio->setText(o.horaInicio.isValid() ? o.horaInicio.toString(QStringLiteral("HH:mm")) : QString());
    mskHoraFim->setText(o.horaFim.isValid() ? o.horaFim.toString(QStringLiteral("HH:mm")) : QString());
    ckbApenasHorarioClick();
}

void TfrmOutrasAcoesEmLoteOperacaoComercial::ckbApenasHorarioClick()
{
    const bool ligado = ckbApenasHorario->isChecked();
    mskHoraInicio->setEnabled(ligado);
    mskHoraFim->setEnabled(ligado);
    lkNaturezaOperacao2->setEnabled(ligado);
}

std::vector<int> TfrmOutrasAcoesEmLoteOperacaoComercial::btnResumirClick()
{
    commercial::OpcoesResumo o;
    o.destinatario = resumoChave(lkDestinatario);
    o.natureza1 = resumoChave(lkNaturezaOperacao);
    o.natureza2 = resumoChave(lkNaturezaOperacao2);
    o.usarCusto = ckbUsarCustoProduto->isChecked();
    o.apenasHorario = ckbApenasHorario->isChecked();
    o.horaInicio = resumoHora(mskHoraInicio);
    o.horaFim = resumoHora(mskHoraFim);
    o.permitirProcessados = ckbPermitirProcessados->isChecked();
    const std::vector<int> resumos = commercial::ResumirMarcados(idsMarcados(), o, shared::logUser());
    if (!resumos.empty())
        reject();
    return resumos;
}

void TfrmOutrasAcoesEmLoteOperacaoComercial::btnFecharClick()
{
    fecharPesquisa_ = true;
    accept();
}

void TfrmOutrasAcoesEmLoteOperacaoComercial::done(int resultado)
{
    if (cdsAuxiliar)
        cdsAuxiliar->clearFilter();
    QDialog::done(resultado);
    // "Fechar" runs the search again, on its parameters page.
    if (fecharPesquisa_ && pesquisa_) {
        fecharPesquisa_ = false;
        pesquisa_->pcPrincipal->setCurrentIndex(0);
        pesquisa_->btnPesquisarClick();
    }
}

namespace commercial::forms {

void installOutrasAcoesEmLoteOperacao()
{
    shell::registerForm(QStringLiteral("TfrmOutrasAcoesEmLoteOperacaoComercial"),
                        [](QWidget* parent) -> QWidget* { return new TfrmOutrasAcoesEmLoteOperacaoComercial(parent); });
}

}  // namespace commercial::forms
