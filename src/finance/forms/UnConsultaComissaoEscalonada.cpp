#include "finance/forms/UnConsultaComissaoEscalonada.h"
#include "shell/forms/Aberturas.h"
#include "shared/UnDatas.h"

#include "data/UnDmDezeridi.h"
#include "finance/UnComissaoEscalonada.h"
#include "platform/db/Campos.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::DataSet;

namespace {

QSpinBox* mesOuAno(const char* nome, bool ano, QWidget* pai)
{
    auto* s = new QSpinBox(pai);
    s->setObjectName(QLatin1String(nome));
    s->setRange(ano ? 0 : 0, ano ? 9999 : 12);
    return s;
}

QPushButton* botaoConsulta(const char* nome, const QString& dica, QWidget* pai)
{
    auto* b = new QPushButton(QStringLiteral("..."), pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) * 3);
    return b;
}

}  // namespace

TfrmConsultaComissaoEscalonada::TfrmConsultaComissaoEscalonada(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmConsultaComissaoEscalonada"), QStringLiteral("Comissões Escalonadas")),
      IBQ_RegistrosGrid(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction)
{
    if (DmDezeridi)
        usaDados(DmDezeridi->IBQ_MOV_COMISSAO_ESCALONAMENTO);
    pcConsulta = new QTabWidget(ficha);
    pcConsulta->setObjectName(QStringLiteral("pcConsulta"));
    formulario->addRow(pcConsulta);
    const int digito = fontMetrics().horizontalAdvance(QLatin1Char('0'));

    // --- 1. Consulta
    auto* consulta = new QWidget;
    consulta->setObjectName(QStringLiteral("TabSheet1"));
    auto* vc = new QVBoxLayout(consulta);
    const auto editor = [&](QWidget* pai, const char* campo, int largura) {
        auto* e = new QLineEdit(pai);
        e->setObjectName(QLatin1String(campo));
        e->setReadOnly(true);
        e->setMaximumWidth(digito * largura);
        e->setAlignment(Qt::AlignRight);
        binder->bind(e, QLatin1String(campo));
        return e;
    };
    {
        auto* h = new QHBoxLayout;
        const auto rotulado = [&](const QString& texto, QWidget* w) {
            auto* l = new QLabel(texto, consulta);
            l->setBuddy(w);
            h->addWidget(l);
            h->addWidget(w);
        };
        rotulado(QStringLiteral("Ano:"), editor(consulta, "NO_ANO_COMPETENCIA", 7));
        rotulado(QStringLiteral("Mês:"), editor(consulta, "NO_MES_COMPETENCIA", 5));
        lkComissionado = new QLineEdit(consulta);
        lkComissionado->setObjectName(QStringLiteral("lkComissionado"));
        lkComissionado->setReadOnly(true);
        lkComissionado->setMinimumWidth(digito * 30);
        rotulado(QStringLiteral("Comissionado:"), lkComissionado);
        btnComissionado = botaoConsulta("btnComissionado", QStringLiteral("Consultar o comissionado"), consulta);
        h->addWidget(btnComissionado);
        h->addStretch(1);
        vc->addLayout(h);
    }
    auto* linhaGrupos = new QHBoxLayout;
    {
        auto* g = new QGroupBox(QStringLiteral("Qtde de Documentos de Vendas"), consulta);
        g->setObjectName(QStringLiteral("gbQtdeDocumentos"));
        auto* f = new QFormLayout(g);
        const std::pair<const char*, const char*> campos[] = {
            {"QT_DOC_EMITIDOS", "Qtde Emitidos:"},          {"QT_DOC_CANCELADOS", "Qtde Cancelados:"},
            {"QT_DOC_DEVOLVIDOS", "Qtde Devolvidos:"},      {"QT_DOC_DEV_CANCELADAS", "Qtde Dev. Canceladas:"},
            {"QT_DOC_VALIDOS", "Qtde Documentos Válidos:"}};
        for (const auto& [campo, rotulo] : campos)
            f->addRow(QString::fromUtf8(rotulo), editor(g, campo, 8));
        linhaGrupos->addWidget(g);
    }
    {
        auto* g = new QGroupBox(QStringLiteral("Valor Base para Comissão"), consulta);
        g->setObjectName(QStringLiteral("gbValorBase"));
        auto* grade = new QGridLayout(g);
        btnVendas = botaoConsulta("btnVendas", QStringLiteral("Documentos das vendas"), g);
        btnCanceladas = botaoConsulta("btnCanceladas", QStringLiteral("Documentos das vendas canceladas"), g);
        btnDevolvidas = botaoConsulta("btnDevolvidas", QStringLiteral("Documentos das devoluções"), g);
        btnDevCanceladas = botaoConsulta("btnDevCanceladas", QStringLiteral("Documentos das devoluções canceladas"), g);
        const std::tuple<const char*, const char*, QPushButton*> campos[] = {
            {"VL_TOTAL_OPERACOES", "Valor das Vendas:", btnVendas},
            {"VL_TOTAL_CANCELAMENTOS", "Vendas Canceladas:", btnCanceladas},
            {"VL_TOTAL_DEVOLUCOES", "Vendas Devolvidas:", btnDevolvidas},
            {"VL_TOTAL_DEV_CANCELADAS", "Devoluções Canceladas:", btnDevCanceladas},
            {"VL_BASE_COMISSAO", "Valor Base para Comissão:", nullptr}};
        int r = 0;
        for (const auto& [campo, rotulo, botao] : campos) {
            QLineEdit* e = editor(g, campo, 16);
            auto* l = new QLabel(QString::fromUtf8(rotulo), g);
            l->setBuddy(e);
            grade->addWidget(l, r, 0);
            grade->addWidget(e, r, 1);
            if (botao)
                grade->addWidget(botao, r, 2);
            ++r;
        }
        linhaGrupos->addWidget(g);
    }
    {
        auto* g = new QGroupBox(QStringLiteral("Resumo da Comissão"), consulta);
        g->setObjectName(QStringLiteral("gbResumo"));
        auto* f = new QFormLayout(g);
        f->addRow(QStringLiteral("Tíquete Médio:"), editor(g, "VL_TICKET_MEDIO", 14));
        f->addRow(QStringLiteral("Comissão Média %:"), editor(g, "PO_COMISSAO_MEDIA", 8));
        f->addRow(QStringLiteral("Valor Total da Comissão:"), editor(g, "VL_TOTAL_COMISSAO", 14));
        linhaGrupos->addWidget(g);
    }
    vc->addLayout(linhaGrupos);
    {
        auto* g = new QGroupBox(QStringLiteral("Valor das Comissões Escalonadas"), consulta);
        g->setObjectName(QStringLiteral("gbFaixas"));
        auto* v = new QVBoxLayout(g);
        IBQ_RegistrosGrid.objectName = QStringLiteral("IBQ_RegistrosGrid");
        IBQ_RegistrosGrid.setSql(finance::SqlFaixasComissaoMes());
        data::declareTableFields(IBQ_RegistrosGrid, QStringLiteral("MOV_COMISSAO_ESCALONAMENTO_VAL"), finance::SqlFaixasComissaoMes());
        const std::pair<const char*, const char*> rotulos[] = {
            {"VL_INICIO_FAIXA", "Início da Faixa"}, {"VL_FINAL_FAIXA", "Final da Faixa"}, {"VL_TAMANHO_FAIXA", "Tamanho da Faixa"},
            {"VL_TOTAL_VENDA", "Valor Base"},       {"PO_COMISSAO", "% Comissão"},        {"VL_COMISSAO", "Valor da Comissão"}};
        for (const auto& [campo, rotulo] : rotulos)
            if (auto* def = const_cast<platform::db::FieldDef*>(IBQ_RegistrosGrid.findFieldDef(QLatin1String(campo)))) {
                def->displayLabel = QString::fromUtf8(rotulo);
                def->displayFormat = QStringLiteral("###,##0.00");
            }
        for (const char* oculto : {"ID_COMISSAO_ESCALONAMENTO_VAL", "ID_MOV_COMISSAO_ESCALONAMENTO"})
            if (auto* def = const_cast<platform::db::FieldDef*>(IBQ_RegistrosGrid.findFieldDef(QLatin1String(oculto))))
                def->visible = false;
        auto* fonte = new platform::db::DataSource(this);
        fonte->setObjectName(QStringLiteral("dsRegistrosGrid"));
        fonte->autoEdit = false;
        fonte->setDataSet(&IBQ_RegistrosGrid);
        grdFaixas = new QTableView(g);
        grdFaixas->setObjectName(QStringLiteral("grdFaixas"));
        grdFaixas->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grdFaixas->setMinimumHeight(fontMetrics().height() * 6);
        (new platform::ui::DataSetModel(fonte, this))->attach(grdFaixas);
        v->addWidget(grdFaixas);
        vc->addWidget(g, 1);
    }
    {
        auto* h = new QHBoxLayout;
        edtTabelaAplicada = new QLineEdit(consulta);
        edtTabelaAplicada->setObjectName(QStringLiteral("edtTabelaAplicada"));
        edtTabelaAplicada->setReadOnly(true);
        edtTabelaAplicada->setMinimumWidth(digito * 30);
        auto* l = new QLabel(QStringLiteral("Tabela de Escalonamento Aplicada:"), consulta);
        l->setBuddy(edtTabelaAplicada);
        btnTabela = botaoConsulta("btnTabela", QStringLiteral("Consultar a tabela de escalonamento"), consulta);
        h->addWidget(l);
        h->addWidget(edtTabelaAplicada);
        h->addWidget(btnTabela);
        h->addStretch(1);
        auto* busca = new QGroupBox(QStringLiteral("BUSCA RÁPIDA"), consulta);
        busca->setObjectName(QStringLiteral("gbBuscaRapida"));
        auto* hb = new QHBoxLayout(busca);
        ceMes = mesOuAno("ceMes", false, busca);
        ceAno = mesOuAno("ceAno", true, busca);
        auto* lm = new QLabel(QStringLiteral("Mês:"), busca);
        lm->setBuddy(ceMes);
        auto* la = new QLabel(QStringLiteral("Ano:"), busca);
        la->setBuddy(ceAno);
        btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), busca);
        btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
        for (QWidget* w : std::initializer_list<QWidget*>{lm, ceMes, la, ceAno, btnPesquisar})
            hb->addWidget(w);
        h->addWidget(busca);
        vc->addLayout(h);
    }
    pcConsulta->addTab(consulta, QStringLiteral("&1. Consulta"));

    // --- 2. Ações
    auto* acoes = new QWidget;
    acoes->setObjectName(QStringLiteral("TabSheet2"));
    auto* va = new QVBoxLayout(acoes);
    const auto grupoMes = [&](const QString& titulo, const char* nomeMes, const char* nomeAno, QSpinBox*& mes, QSpinBox*& ano,
                              const QString& textoBotao, const char* nomeBotao) {
        auto* g = new QGroupBox(titulo, acoes);
        auto* h = new QHBoxLayout(g);
        mes = mesOuAno(nomeMes, false, g);
        ano = mesOuAno(nomeAno, true, g);
        auto* lm = new QLabel(QStringLiteral("Mês:"), g);
        lm->setBuddy(mes);
        auto* la = new QLabel(QStringLiteral("Ano:"), g);
        la->setBuddy(ano);
        auto* b = new QPushButton(textoBotao, g);
        b->setObjectName(QLatin1String(nomeBotao));
        for (QWidget* w : std::initializer_list<QWidget*>{lm, mes, la, ano, b})
            h->addWidget(w);
        h->addStretch(1);
        va->addWidget(g);
        return b;
    };
    btnGerarComissao = grupoMes(QStringLiteral("Gerar as Comissões do Mês"), "ceMesGerarComissao", "ceAnoGerarComissao",
                                ceMesGerarComissao, ceAnoGerarComissao, QStringLiteral("&Gerar as Comissões"), "btnGerarComissao");
    btnExcluirComissao = grupoMes(QStringLiteral("Excluir as Comissões do Mês"), "ceMesExcluirComissao", "ceAnoExcluirComissao",
                                  ceMesExcluirComissao, ceAnoExcluirComissao, QStringLiteral("E&xcluir as Comissões"),
                                  "btnExcluirComissao");
    va->addStretch(1);
    pcConsulta->addTab(acoes, QStringLiteral("&2. Ações"));

    // The grid of every row.
    if (dados) {
        const std::pair<const char*, const char*> titulos[] = {
            {"NO_ANO_COMPETENCIA", "Ano"},
            {"NO_MES_COMPETENCIA", "Mês"},
            {"ID_COMISSIONADO", "Comissionado"},
            {"ID_TABELA_COMISSAO_ESCALONAMENT", "Tabela de Escalonamento"},
            {"QT_DOC_EMITIDOS", "Qtde Emitidos"},
            {"QT_DOC_CANCELADOS", "Qtde Cancelados"},
            {"QT_DOC_DEVOLVIDOS", "Qtde Devolvidos"},
            {"QT_DOC_DEV_CANCELADAS", "Qtde Dev. Canceladas"},
            {"QT_DOC_VALIDOS", "Qtde Documentos Válidos"},
            {"VL_TOTAL_OPERACOES", "Valor das Vendas"},
            {"VL_TOTAL_CANCELAMENTOS", "Vendas Canceladas"},
            {"VL_TOTAL_DEVOLUCOES", "Vendas Devolvidas"},
            {"VL_TOTAL_DEV_CANCELADAS", "Devoluções Canceladas"},
            {"VL_BASE_COMISSAO", "Valor Base para Comissão"},
            {"VL_TICKET_MEDIO", "Tíquete Médio"},
            {"VL_TOTAL_COMISSAO", "Valor Total da Comissão"},
            {"PO_COMISSAO_MEDIA", "Comissão Média %"},
            {"VL_ANTERIOR_COMISSAO", "Comissão Anterior"},
            {"VL_ACERTO_COMISSAO_PROX_MES", "Acerto no Próximo Mês"}};
        for (const auto& [campo, rotulo] : titulos)
            titulo(campo, QString::fromUtf8(rotulo));
        if (auto* def = const_cast<platform::db::FieldDef*>(dados->findFieldDef(QStringLiteral("ID_MOV_COMISSAO_ESCALONAMENTO"))))
            def->visible = false;
    }

    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (coluna < 0)
            shell::runGuarded([this] { AtualizaFaixasComissaoMes(); });
    });
    connect(pc, &QTabWidget::currentChanged, this, [this] { OcultaBotoesEdicao(); });
    connect(pcConsulta, &QTabWidget::currentChanged, this, [this] { OcultaBotoesEdicao(); });
    connect(btnPesquisar, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { PesquisaComissaoEscalonadaMes(ceMes->value(), ceAno->value()); }); });
    connect(btnGerarComissao, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { GerarComissoes(); }); });
    connect(btnExcluirComissao, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { ExcluirComissoes(); }); });
    const std::pair<QPushButton*, int> documentos[] = {{btnVendas, 1}, {btnCanceladas, 2}, {btnDevolvidas, 3}, {btnDevCanceladas, 4}};
    for (const auto& [botao, tipo] : documentos) {
        const int t = tipo;
        connect(botao, &QPushButton::clicked, this, [this, t] { shell::runGuarded([this, t] { ConsultaDocumentosEscalonamento(t); }); });
    }
    connect(btnComissionado, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            const int pessoa = inteiroAtual("ID_COMISSIONADO");
            if (TfrmMenuPrincipal* menu = frmMenuPrincipal(); menu && pessoa != 0) {
                menu->ProcuraRegistro = QStringLiteral("id_pessoa,") + QString::number(pessoa);
                abreTela(QStringLiteral("TfrmCadastroPessoas"));
            }
        });
    });
    connect(btnTabela, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            const int tabela = inteiroAtual("ID_TABELA_COMISSAO_ESCALONAMENT");
            if (TfrmMenuPrincipal* menu = frmMenuPrincipal(); menu && tabela != 0) {
                menu->ProcuraRegistro = QStringLiteral("ID_COMISSAO_ESCALONAMENTO,") + QString::number(tabela);
                abreTela(QStringLiteral("TfrmTabelaEscalonamentoComissao"));
            }
        });
    });
    resize(1000, 600);
    cresceParaAFicha();
}

int TfrmConsultaComissaoEscalonada::inteiroAtual(const char* campo) const
{
    if (!dados || !dados->active() || dados->isEmpty())
        return 0;
    return inteiro(*dados, campo);
}

void TfrmConsultaComissaoEscalonada::OcultaBotoesEdicao()
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw)
        return;
    for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttEditar, mw->bttExcluir, mw->bttCancelar})
        if (b)
            b->setVisible(false);
}

void TfrmConsultaComissaoEscalonada::AtualizaFaixasComissaoMes()
{
    auto& tr = shared::mainConnection().IBTransaction;
    IBQ_RegistrosGrid.close();
    IBQ_RegistrosGrid.setParam(QStringLiteral("idComissaoEscalonamento"), inteiroAtual("ID_MOV_COMISSAO_ESCALONAMENTO"));
    IBQ_RegistrosGrid.open();
    IBQ_RegistrosGrid.fetchAll();
    lkComissionado->setText(finance::NomeComissionadoEscalonado(tr, inteiroAtual("ID_COMISSIONADO")));
    const int tabela = inteiroAtual("ID_TABELA_COMISSAO_ESCALONAMENT");
    edtTabelaAplicada->setText(finance::NomeTabelaEscalonamento(tr, tabela));
    btnTabela->setEnabled(tabela != 0);
    btnComissionado->setEnabled(inteiroAtual("ID_COMISSIONADO") != 0);
}

void TfrmConsultaComissaoEscalonada::PesquisaComissaoEscalonadaMes(int mes, int ano)
{
    if (!dados)
        return;
    dados->close();
    dados->setSql(finance::SqlPesquisaComissaoEscalonadaMes(mes, ano));
    dados->open();
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
        mw->pc_AtualizaLegendaQtdeRegistros(dsPadrao);
    AtualizaFaixasComissaoMes();
}

void TfrmConsultaComissaoEscalonada::GerarComissoes()
{
    const int mes = ceMesGerarComissao->value();
    const int ano = ceAnoGerarComissao->value();
    finance::GeraComissaoEscalonadaMes(shared::mainConnection().IBDezeridi, mes, ano);
    platform::ui::messageBox(QStringLiteral("Processamento concluído com Sucesso"), platform::ui::Icon::Warning);
    PesquisaComissaoEscalonadaMes(mes, ano);
    ExibeFicha();
    pcConsulta->setCurrentIndex(0);
}

void TfrmConsultaComissaoEscalonada::ExcluirComissoes()
{
    const int mes = ceMesExcluirComissao->value();
    const int ano = ceAnoExcluirComissao->value();
    finance::ExcluiComissaoEscalonadaMes(shared::mainConnection().IBDezeridi, mes, ano);
    platform::ui::messageBox(QStringLiteral("Processamento concluído com Sucesso"), platform::ui::Icon::Warning);
    PesquisaComissaoEscalonadaMes(mes, ano);
    ExibeFicha();
    pcConsulta->setCurrentIndex(0);
}

void TfrmConsultaComissaoEscalonada::ConsultaDocumentosEscalonamento(int tipo)
{
    const int pessoa = inteiroAtual("ID_COMISSIONADO");
    const int mes = inteiroAtual("NO_MES_COMPETENCIA");
    const int ano = inteiroAtual("NO_ANO_COMPETENCIA");
    const QDate inicio(ano, mes, 1);
    if (pessoa == 0 || !inicio.isValid())
        return;
    // The operation search belongs to a higher area: it fills its own filters.
    if (auto* pesquisa = shell::forms::abreTela<finance::forms::PesquisaDocumentosComissao>(QStringLiteral("TfrmPesquisaOperacaoComercial")))
        pesquisa->pesquisaDocumentosComissao(pessoa, tipo, inicio);
}

void TfrmConsultaComissaoEscalonada::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    const QDate anterior = shared::hoje().addMonths(-1);
    for (auto [mes, ano] : {std::pair{ceMes, ceAno}, std::pair{ceMesGerarComissao, ceAnoGerarComissao},
                            std::pair{ceMesExcluirComissao, ceAnoExcluirComissao}}) {
        mes->setValue(anterior.month());
        ano->setValue(anterior.year());
    }
    pcConsulta->setCurrentIndex(0);
    OcultaBotoesEdicao();
    AtualizaFaixasComissaoMes();
}

void TfrmConsultaComissaoEscalonada::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    OcultaBotoesEdicao();
}

namespace finance::forms {

void installConsultaComissaoEscalonada()
{
    shell::registerForm(QStringLiteral("TfrmConsultaComissaoEscalonada"),
                        [](QWidget* p) -> QWidget* { return new TfrmConsultaComissaoEscalonada(p); });
}

}  // namespace finance::forms
