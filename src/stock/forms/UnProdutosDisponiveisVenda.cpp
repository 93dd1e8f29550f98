#include "stock/forms/UnProdutosDisponiveisVenda.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/ui/ReportPreview.h"
#include "platform/workbook/Workbook.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "stock/UnPosicaoEstoque.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <stdexcept>

using namespace platform::report;

namespace {

const QStringList kColunasDisponiveis{QStringLiteral("GRUPO_CHAVE"), QStringLiteral("NM_TP_PRODUTO"),  QStringLiteral("GRUPO"),
                                      QStringLiteral("CD_PRODUTO"),  QStringLiteral("NM_PRODUTO"),     QStringLiteral("DS_UNIDADE"),
                                      QStringLiteral("ESTOQUEATUAL"), QStringLiteral("DISPONIVEL"),    QStringLiteral("QT_SAIDA_PENDENTE"),
                                      QStringLiteral("QT_ENTRADA_PENDENTE"), QStringLiteral("ESTOQUE_PREVISTO")};

QString mascaraDisponiveis()
{
    const QString m = shared::displayMasks().sMascaraQuantidade.trimmed();
    return m.isEmpty() ? QStringLiteral("#,##0.000") : m;
}

void encheDisponiveis(QComboBox* c, const QList<stock::ItemLista>& itens)
{
    const QVariant atual = c->currentData();
    const QSignalBlocker b(c);
    c->clear();
    c->addItem(QStringLiteral("<TODOS>"), 0);
    for (const stock::ItemLista& i : itens)
        c->addItem(i.nome, i.id);
    const int k = atual.isValid() ? c->findData(atual) : 0;
    c->setCurrentIndex(k < 0 ? 0 : k);
}

}  // namespace

TfrmRelProdutosDisponiveisVenda::TfrmRelProdutosDisponiveisVenda(QWidget* parent)
    : TfrmRelatorioPadrao(parent), fonte_(kColunasDisponiveis)
{
    qr.page.landscape = false;
    qr.source = &fonte_;
    setWindowTitle(QStringLiteral("Relatório de Produtos Disponíveis para Venda"));
}

void TfrmRelProdutosDisponiveisVenda::Abre(const QList<stock::LinhaDisponivelVenda>& linhas, const QString& titulo, bool reservado,
                                           bool previsto)
{
    qr.title = titulo;
    QRLabel1->text = titulo;
    const QString m = mascaraDisponiveis();
    const int w = qr.page.printableWidth();
    // The columns, right to left; the hidden ones are left out.
    struct Coluna {
        const char* titulo;
        const char* campo;
        bool mostra;
    };
    const Coluna colunas[] = {{"Estoque", "ESTOQUEATUAL", reservado},
                              {"Disponível", "DISPONIVEL", true},
                              {"Reservado", "QT_SAIDA_PENDENTE", reservado},
                              {"Entrada Prevista", "QT_ENTRADA_PENDENTE", previsto},
                              {"Estoque Previsto", "ESTOQUE_PREVISTO", previsto}};
    const int larg = 210;
    const int inicio = w - larg * 5;

    Group& g = qr.addGroup(QStringLiteral("GRUPO_CHAVE"), 110, 60);
    g.header->addText(0, 5, 100, 40, QStringLiteral("Tipo :")).bold();
    g.header->addField(100, 5, 700, 40, QStringLiteral("NM_TP_PRODUTO"));
    g.header->addText(820, 5, 120, 40, QStringLiteral("Grupo :")).bold();
    g.header->addField(940, 5, w - 940, 40, QStringLiteral("GRUPO"));
    g.header->addText(0, 60, 500, 40, QStringLiteral("Produto")).bold();
    g.header->addText(inicio - 110, 60, 100, 40, QStringLiteral("Unid.")).bold();
    Band& d = *DetailBand1;
    d.height = 42;
    d.addField(0, 0, 170, 40, QStringLiteral("CD_PRODUTO"));
    d.addField(175, 0, inicio - 290, 40, QStringLiteral("NM_PRODUTO"));
    d.addField(inicio - 110, 0, 100, 40, QStringLiteral("DS_UNIDADE"));
    Band& sumario = qr.addBand(BandKind::Summary, 60);
    for (Band* b : {g.footer, &sumario}) {
        b->addLine(inicio, 2, w - inicio, 0);
        b->addText(inicio - 500, 8, 400, 40, b == g.footer ? QStringLiteral("Total do Grupo:") : QStringLiteral("Total Geral:")).bold();
    }
    int x = inicio;
    for (const Coluna& c : colunas) {
        if (c.mostra) {
            g.header->addText(x, 60, larg, 40, QString::fromUtf8(c.titulo)).bold().align(Qt::AlignRight | Qt::AlignVCenter);
            d.addField(x, 0, larg, 40, QLatin1String(c.campo)).withMask(m).align(Qt::AlignRight | Qt::AlignVCenter);
            g.footer->addSum(x, 8, larg, 40, QLatin1String(c.campo), 0).withMask(m).align(Qt::AlignRight | Qt::AlignVCenter).bold();
            sumario.addSum(x, 8, larg, 40, QLatin1String(c.campo), -1).withMask(m).align(Qt::AlignRight | Qt::AlignVCenter).bold();
        }
        x += larg;
    }
    g.header->addLine(0, 105, w, 0);

    fonte_.clear();
    for (const stock::LinhaDisponivelVenda& l : linhas)
        fonte_.append({l.tipo + QLatin1Char('|') + l.grupo, l.tipo, l.sgGrupo + QStringLiteral(" - ") + l.grupo, l.codigo, l.nome,
                       l.unidade, QVariant::fromValue(l.estoque), QVariant::fromValue(l.disponivel),
                       QVariant::fromValue(l.saidaPendente), QVariant::fromValue(l.entradaPendente), QVariant::fromValue(l.previsto)});
}

TfrmParRelProdutosDisponiveisVenda::TfrmParRelProdutosDisponiveisVenda(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelProdutosDisponiveisVenda"));
    setWindowTitle(QStringLiteral("Estoque Contábil Disponível para Venda"));
    QWidget* area = areaParametros();
    auto* g = new QGridLayout(area);
    LkTpProduto = new QComboBox(area);
    LkTpProduto->setObjectName(QStringLiteral("LkTpProduto"));
    LkTpProduto->setMinimumContentsLength(32);
    LkGrProduto = new QComboBox(area);
    LkGrProduto->setObjectName(QStringLiteral("LkGrProduto"));
    auto* lTipo = new QLabel(QStringLiteral("&Tipo de Produto:"), area);
    lTipo->setBuddy(LkTpProduto);
    auto* lGrupo = new QLabel(QStringLiteral("Gr&upo de Produto:"), area);
    lGrupo->setBuddy(LkGrProduto);
    g->addWidget(lTipo, 0, 0);
    g->addWidget(LkTpProduto, 0, 1);
    g->addWidget(lGrupo, 1, 0);
    g->addWidget(LkGrProduto, 1, 1);
    auto* ordem = new QGroupBox(QStringLiteral("Ordenar por"), area);
    auto* lo = new QHBoxLayout(ordem);
    rbNome = new QRadioButton(QStringLiteral("&Nome do Produto"), ordem);
    rbCodigo = new QRadioButton(QStringLiteral("Código do Pr&oduto"), ordem);
    rbNome->setChecked(true);
    lo->addWidget(rbNome);
    lo->addWidget(rbCodigo);
    g->addWidget(ordem, 2, 0, 1, 2);
    CheckBox1 = new QCheckBox(QStringLiteral("Mostrar Quantidade &Reservada"), area);
    CheckBox2 = new QCheckBox(QStringLiteral("Mostrar &Entradas Previstas"), area);
    ckbProdSemEstoqueMovimento = new QCheckBox(QStringLiteral("In&cluir produtos sem estoque e sem previsão de movimentos"), area);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    ckbProdSemEstoqueMovimento->setObjectName(QStringLiteral("ckbProdSemEstoqueMovimento"));
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    g->addWidget(CheckBox1, 3, 1);
    g->addWidget(CheckBox2, 4, 1);
    g->addWidget(ckbProdSemEstoqueMovimento, 5, 1);
    MaskEdit1 = new QLineEdit(QStringLiteral("Estoque Contábil Disponível para Venda"), area);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    auto* lNome = new QLabel(QStringLiteral("Nome do Relat&ório:"), area);
    lNome->setBuddy(MaskEdit1);
    g->addWidget(lNome, 6, 0);
    g->addWidget(MaskEdit1, 6, 1);
    btnGerarExcel = new QPushButton(QStringLiteral("&Gerar Planilha"), Panel1);
    btnGerarExcel->setObjectName(QStringLiteral("btnGerarExcel"));
    criaAguarde(QStringLiteral("Aguarde ..."));
    if (auto* botoes = qobject_cast<QBoxLayout*>(Panel1->layout()->itemAt(1)->layout()))
        botoes->insertWidget(botoes->indexOf(btnConfirmar), btnGerarExcel);
    setTabOrder(MaskEdit1, btnGerarExcel);
    setTabOrder(btnGerarExcel, btnConfirmar);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnGerarExcel, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnGerarExcelClick(); }); });
}

void TfrmParRelProdutosDisponiveisVenda::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    shell::runGuarded([this] {
        encheDisponiveis(LkTpProduto, stock::ListaTiposProduto());
        encheDisponiveis(LkGrProduto, stock::ListaGruposProduto());
    });
}

stock::ParametrosDisponiveisVenda TfrmParRelProdutosDisponiveisVenda::parametros() const
{
    stock::ParametrosDisponiveisVenda p;
    p.tipoProduto = LkTpProduto->currentData().toInt();
    p.grupoProduto = LkGrProduto->currentData().toInt();
    p.ordemCodigo = rbCodigo->isChecked();
    p.incluirSemMovimento = ckbProdSemEstoqueMovimento->isChecked();
    return p;
}

TfrmRelProdutosDisponiveisVenda* TfrmParRelProdutosDisponiveisVenda::btnConfirmarClick()
{
    const QList<stock::LinhaDisponivelVenda> linhas = stock::ProdutosDisponiveisVendaAtualizado(parametros());
    if (linhas.isEmpty()) {
        platform::ui::showInfo(QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));
        return nullptr;
    }
    auto* r = new TfrmRelProdutosDisponiveisVenda(this);
    r->Abre(linhas, MaskEdit1->text().trimmed(), CheckBox1->isChecked(), CheckBox2->isChecked());
    r->Preview()->setObjectName(QStringLiteral("previewProdutosDisponiveisVenda"));
    return r;
}

QString TfrmParRelProdutosDisponiveisVenda::btnGerarExcelClick()
{
    const QString nome = MaskEdit1->text().trimmed();
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\'))) {
        platform::ui::showWarning(QStringLiteral("Informe um Nome do Relatório sem os caracteres / e \\."));
        MaskEdit1->setFocus();
        return {};
    }
    const QString caminho = shared::workbookPath(platform::programFolder(), nome);
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + pasta).toStdString());
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho)) {
        platform::ui::showWarning(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\n"
                                                 "programa Excel instalado nesta máquina."));
        return {};
    }
    const QList<stock::LinhaDisponivelVenda> linhas = stock::ProdutosDisponiveisVendaAtualizado(parametros());
    // "Aguarde ..." and the gauge while the rows are written, hidden however
    // the writing ends.
    try {
        const Aguardando aguarde = mostraAguarde(std::max<int>(1, int(linhas.size())));
        platform::workbook::Writer w(caminho);
        stock::PlanilhaDisponiveisVenda(linhas, CheckBox1->isChecked(), CheckBox2->isChecked(), mascaraDisponiveis(),
                                        [this] {
                                            Gauge1->setValue(Gauge1->value() + 1);
                                            lblAguarde->repaint();
                                            Gauge1->repaint();
                                        })
            .writeTo(w.addSheet(QStringLiteral("Plan1")));
        w.close();
    } catch (const platform::workbook::WorkbookError&) {
        platform::ui::showWarning(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\n"
                                                 "programa Excel instalado nesta máquina."));
        return {};
    }
    if (linhas.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Nenhum Registro Encontrado"));
        return caminho;
    }
    shared::entregaPlanilha(caminho, QStringLiteral("Planilha gerada com sucesso."), platform::ui::Icon::Warning);
    return caminho;
}
