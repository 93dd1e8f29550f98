#include "stock/forms/UnPosicaoEstoqueTelas.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/ui/ReportPreview.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnFuncaoQuorvel.h"
#include "stock/UnPlanilhaPosicaoEstoque.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace platform::report;
using platform::Decimal;

namespace {

const QStringList kColunas{QStringLiteral("GRUPO_CHAVE"), QStringLiteral("NM_TP_PRODUTO"), QStringLiteral("NM_GR_PRODUTO"),
                           QStringLiteral("CD_PRODUTO"),  QStringLiteral("NM_PRODUTO"),    QStringLiteral("DS_UNIDADE"),
                           QStringLiteral("ESTOQUE"),     QStringLiteral("ESTOQUE_POS"),   QStringLiteral("CUSTO_UNIT"),
                           QStringLiteral("CUSTO_TOTAL"), QStringLiteral("VENDA_UNIT"),    QStringLiteral("VENDA_TOTAL"),
                           QStringLiteral("LUCRO"),       QStringLiteral("CUSTO_MARGEM"),  QStringLiteral("VENDA_MARGEM")};

QString mascaraOu(const QString& m, const char* padrao) { return m.isEmpty() ? QLatin1String(padrao) : m; }

QVariant margem(const Context& c, int nivel)
{
    // Over the lines with both totals (stock::TotaisPosicaoEstoque).
    return QVariant::fromValue(stock::MargemLucro(c.sum(QStringLiteral("CUSTO_MARGEM"), nivel),
                                                  c.sum(QStringLiteral("VENDA_MARGEM"), nivel)));
}

void enche(QComboBox* c, const QList<stock::ItemLista>& itens, const QString& vazio)
{
    const QSignalBlocker b(c);
    c->clear();
    c->addItem(vazio, 0);
    for (const stock::ItemLista& i : itens)
        c->addItem(i.nome, i.id);
    c->setCurrentIndex(0);
}

}  // namespace

TfrmRelPosicaoEstoque::TfrmRelPosicaoEstoque(QWidget* parent) : TfrmRelatorioPadrao(parent), fonte_(kColunas)
{
    qr.page.landscape = false;
    qr.source = &fonte_;
    const QString mValor = mascaraOu(shared::displayMasks().sMascaraValor, "#,##0.00");
    const QString mQtde = mascaraOu(shared::displayMasks().sMascaraQuantidade, "#,##0.000");
    const QString mTotal = QStringLiteral("###,##0.00");
    const QString mLucro = QStringLiteral("###0.00");
    const int w = qr.page.printableWidth();

    Band& titulo = qr.addBand(BandKind::ColumnHeader, 200);
    titulo.addText(0, 0, 330, 40, QStringLiteral("Data de Referência:")).bold();
    // Not "lblData": that is the print date of the base layout's footer.
    titulo.addText(330, 0, 300, 40, QString()).withName(QStringLiteral("qrlDataReferencia"));
    titulo.addText(700, 0, 280, 40, QStringLiteral("Empresa:")).bold().withName(QStringLiteral("lblRotuloEmpresa"));
    titulo.addText(980, 0, w - 980, 40, QString()).withName(QStringLiteral("lblEmpresa"));
    titulo.addText(0, 45, 330, 40, QStringLiteral("Preço de Custo:")).bold();
    titulo.addText(330, 45, 360, 40, QString()).withName(QStringLiteral("lblCusto"));
    titulo.addText(700, 45, 280, 40, QStringLiteral("Preço de Venda:")).bold();
    titulo.addText(980, 45, 360, 40, QString()).withName(QStringLiteral("lblVenda"));
    titulo.addText(0, 90, 330, 40, QStringLiteral("Situação do Estoque:")).bold();
    titulo.addText(330, 90, 500, 40, QString()).withName(QStringLiteral("lblSituacao"));
    const int y = 150;
    const auto cab = [&](int x, int larg, const char* t, const char* nome, bool direita) {
        titulo.addText(x, y, larg, 40, QString::fromUtf8(t))
            .bold()
            .withName(QLatin1String(nome))
            .align((direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    };
    cab(0, 640, "Produto", "cabProduto", false);
    cab(640, 90, "Unid.", "cabUnidade", false);
    cab(730, 180, "Estoque", "cabEstoque", true);
    cab(910, 180, "Custo Unit.", "cabCustoUnit", true);
    cab(1090, 200, "Custo Total", "cabCustoTotal", true);
    cab(1290, 180, "Venda Unit.", "cabVendaUnit", true);
    cab(1470, 200, "Venda Total", "cabVendaTotal", true);
    cab(1670, w - 1670, "% Lucro", "cabLucro", true);
    titulo.addLine(0, 195, w, 0);

    Group& g = qr.addGroup(QStringLiteral("GRUPO_CHAVE"), 50, 60);
    g.header->addText(0, 5, 100, 40, QStringLiteral("Tipo :")).bold();
    g.header->addField(100, 5, 800, 40, QStringLiteral("NM_TP_PRODUTO"));
    g.header->addText(920, 5, 120, 40, QStringLiteral("Grupo :")).bold();
    g.header->addField(1040, 5, w - 1040, 40, QStringLiteral("NM_GR_PRODUTO"));

    Band& d = *DetailBand1;
    d.height = 42;
    d.addField(0, 0, 160, 40, QStringLiteral("CD_PRODUTO"));
    // A long name wraps under itself and the line grows: it never reaches
    // the unit beside it.
    d.addField(165, 0, 470, 40, QStringLiteral("NM_PRODUTO")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    d.addField(640, 0, 90, 40, QStringLiteral("DS_UNIDADE"));
    const auto num = [&](Band& b, int x, int larg, const char* campo, const QString& mascara, const char* nome) -> Element& {
        return b.addField(x, 0, larg, 40, QLatin1String(campo))
            .withMask(mascara)
            .withName(QLatin1String(nome))
            .align(Qt::AlignRight | Qt::AlignVCenter);
    };
    num(d, 730, 180, "ESTOQUE", mQtde, "detEstoque");
    num(d, 910, 180, "CUSTO_UNIT", mValor, "detCustoUnit");
    num(d, 1090, 200, "CUSTO_TOTAL", mTotal, "detCustoTotal");
    num(d, 1290, 180, "VENDA_UNIT", mValor, "detVendaUnit");
    num(d, 1470, 200, "VENDA_TOTAL", mTotal, "detVendaTotal");
    num(d, 1670, w - 1670, "LUCRO", mLucro, "detLucro");

    const auto totais = [&](Band& b, int nivel, const char* rotulo, const QString& sufixo) {
        b.addLine(730, 2, w - 730, 0);
        b.addText(300, 8, 400, 40, QString::fromUtf8(rotulo)).bold();
        const auto soma = [&](int x, int larg, const char* campo, const QString& mascara, const char* nome) {
            b.addSum(x, 8, larg, 40, QLatin1String(campo), nivel)
                .withMask(mascara)
                .withName(QLatin1String(nome) + sufixo)
                .align(Qt::AlignRight | Qt::AlignVCenter)
                .bold();
        };
        soma(730, 180, "ESTOQUE_POS", mQtde, "totEstoque");
        soma(1090, 200, "CUSTO_TOTAL", mTotal, "totCustoTotal");
        soma(1470, 200, "VENDA_TOTAL", mTotal, "totVendaTotal");
        // Unprinted sums the margin is taken from.
        for (const char* campo : {"CUSTO_MARGEM", "VENDA_MARGEM"})
            b.addSum(0, 8, 10, 40, QLatin1String(campo), nivel).visible = false;
        b.addExpression(1670, 8, w - 1670, 40, [nivel](const Context& c) { return margem(c, nivel); })
            .withMask(mLucro)
            .withName(QStringLiteral("totLucro") + sufixo)
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .bold();
    };
    totais(*g.footer, 0, "Total do Grupo:", QStringLiteral("Grupo"));
    totais(qr.addBand(BandKind::Summary, 60), -1, "Total Geral:", QStringLiteral("Geral"));
}

void TfrmRelPosicaoEstoque::Abre(const QList<stock::LinhaPosicaoEstoque>& linhas, const stock::ParametrosPosicaoEstoque& p,
                                 const QString& titulo, const QString& empresa)
{
    qr.title = titulo;
    QRLabel1->text = titulo;
    fonte_.clear();
    for (const stock::LinhaPosicaoEstoque& l : linhas)
        fonte_.append({l.tipo + QChar(0x1f) + l.grupo, l.tipo, l.grupo, l.codigo, l.nome, l.unidade,
                       QVariant::fromValue(l.estoque),
                       QVariant::fromValue(l.estoque > Decimal() ? l.estoque : Decimal()),
                       QVariant::fromValue(l.custoUnit), QVariant::fromValue(l.custoTotal),
                       QVariant::fromValue(l.vendaUnit), QVariant::fromValue(l.vendaTotal), QVariant::fromValue(l.lucro),
                       QVariant::fromValue(stock::EntraNaMargem(l) ? l.custoTotal : Decimal()),
                       QVariant::fromValue(stock::EntraNaMargem(l) ? l.vendaTotal : Decimal())});
    const auto poe = [this](const char* nome, const QString& texto) {
        if (Element* e = qr.element(QLatin1String(nome)))
            e->text = texto;
    };
    poe("qrlDataReferencia", p.data.toString(QStringLiteral("dd/MM/yyyy")));
    poe("lblRotuloEmpresa", NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")) + QLatin1Char(':'));
    poe("lblEmpresa", empresa);
    const bool semCusto = p.custo == stock::PrecoCusto::Nenhum;
    const bool semVenda = p.venda == stock::PrecoVenda::Nenhum;
    poe("lblCusto", semCusto ? QStringLiteral("NENHUM") : stock::PrecosCusto().value(int(p.custo)));
    poe("lblVenda", semVenda ? QStringLiteral("NENHUM") : stock::PrecosVenda().value(int(p.venda)));
    poe("lblSituacao", stock::SituacoesEstoque().value(int(p.situacao)));
    const auto mostra = [this](std::initializer_list<const char*> nomes, bool visivel) {
        for (const char* n : nomes)
            for (const QString& s : {QString(), QStringLiteral("Grupo"), QStringLiteral("Geral")})
                if (Element* e = qr.element(QLatin1String(n) + s))
                    e->visible = visivel;
    };
    mostra({"cabCustoUnit", "cabCustoTotal", "detCustoUnit", "detCustoTotal", "totCustoTotal"}, !semCusto);
    mostra({"cabVendaUnit", "cabVendaTotal", "detVendaUnit", "detVendaTotal", "totVendaTotal"}, !semVenda);
    mostra({"cabLucro", "detLucro", "totLucro"}, !semCusto && !semVenda);
}

TfrmParRelPosicaoEstoque::TfrmParRelPosicaoEstoque(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelPosicaoEstoque"));
    setWindowTitle(QStringLiteral("Relatório da Posição do Estoque"));
    QWidget* area = areaParametros();
    auto* grade = new QGridLayout(area);
    int linha = 0;
    const auto campo = [&](const QString& rotulo, QWidget* w, QLabel** guarda = nullptr) {
        auto* l = new QLabel(rotulo, area);
        l->setBuddy(w);
        if (guarda)
            *guarda = l;
        grade->addWidget(l, linha, 0);
        grade->addWidget(w, linha, 1, 1, 3);
        ++linha;
    };
    const auto combo = [&](const char* nome) {
        auto* c = new QComboBox(area);
        c->setObjectName(QLatin1String(nome));
        c->setMinimumContentsLength(32);
        return c;
    };
    DateEdit1 = new QDateEdit(area);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateEdit1->setCalendarPopup(true);
    DateEdit1->setMinimumWidth(120);
    auto* linhaData = new QHBoxLayout;
    linhaData->addWidget(DateEdit1);
    linhaData->addStretch(1);
    auto* lData = new QLabel(QStringLiteral("&Data de Referência:"), area);
    lData->setBuddy(DateEdit1);
    grade->addWidget(lData, linha, 0);
    grade->addLayout(linhaData, linha++, 1, 1, 3);
    LkEmpresa = combo("LkEmpresa");
    campo(QStringLiteral("Empresa:"), LkEmpresa, &lblEmpresa);
    LkTpProduto = combo("LkTpProduto");
    campo(QStringLiteral("&Tipo de Produto:"), LkTpProduto);
    LkGrProduto = combo("LkGrProduto");
    campo(QStringLiteral("Gr&upo de Produto:"), LkGrProduto);
    lkCentroCusto = combo("lkCentroCusto");
    campo(QStringLiteral("C&entro de Custo"), lkCentroCusto);
    Edt_CodigoLocal = new QLineEdit(area);
    Edt_CodigoLocal->setObjectName(QStringLiteral("Edt_CodigoLocal"));
    Edt_CodigoLocal->setMaxLength(30);
    connect(Edt_CodigoLocal, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = Edt_CodigoLocal->cursorPosition();
        Edt_CodigoLocal->setText(t.toUpper());
        Edt_CodigoLocal->setCursorPosition(pos);
    });
    campo(QStringLiteral("&Local:"), Edt_CodigoLocal);
    ckProduto = new QCheckBox(QStringLiteral("Apenas Produtos Disponíveis para &Venda"), area);
    ckProduto->setObjectName(QStringLiteral("ckProduto"));
    grade->addWidget(ckProduto, linha++, 1, 1, 3);
    ckbRegistroInventario = new QCheckBox(QStringLiteral("&Apenas produtos para Registro de Inventário"), area);
    ckbRegistroInventario->setObjectName(QStringLiteral("ckbRegistroInventario"));
    grade->addWidget(ckbRegistroInventario, linha++, 1, 1, 3);

    auto* ordem = new QGroupBox(QStringLiteral("Ordenar por"), area);
    auto* lo = new QVBoxLayout(ordem);
    rbNome = new QRadioButton(QStringLiteral("&Nome do Produto"), ordem);
    rbNome->setObjectName(QStringLiteral("rbNome"));
    rbCodigo = new QRadioButton(QStringLiteral("Código do Pr&oduto"), ordem);
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbNome->setChecked(true);
    lo->addWidget(rbNome);
    lo->addWidget(rbCodigo);
    grade->addWidget(ordem, linha, 0, 1, 2);
    auto* situacao = new QGroupBox(QStringLiteral("Situação do Estoque"), area);
    auto* ls = new QVBoxLayout(situacao);
    RadioGroup2 = new QComboBox(situacao);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->addItems(stock::SituacoesEstoque());
    RadioGroup2->setCurrentIndex(0);
    ls->addWidget(RadioGroup2);
    ls->addStretch(1);
    grade->addWidget(situacao, linha++, 2, 1, 2);

    cbPrecoCusto = combo("cbPrecoCusto");
    cbPrecoCusto->addItems(stock::PrecosCusto());
    campo(QStringLiteral("Preço de &Custo:"), cbPrecoCusto);
    cbPrecoVenda = combo("cbPrecoVenda");
    cbPrecoVenda->addItems(stock::PrecosVenda());
    campo(QStringLiteral("&Preço de Venda:"), cbPrecoVenda);
    lkTabelaPrecoNormal = combo("lkTabelaPrecoNormal");
    campo(QStringLiteral("Tabela de Preço No&rmal"), lkTabelaPrecoNormal);
    lkTabelaPrecoPromocional = combo("lkTabelaPrecoPromocional");
    campo(QStringLiteral("Tabela de Preço Pro&mocional"), lkTabelaPrecoPromocional);
    mskNomeArquivo = new QLineEdit(QStringLiteral("Relatório da Posição do Estoque"), area);
    mskNomeArquivo->setObjectName(QStringLiteral("mskNomeArquivo"));
    campo(QStringLiteral("Nome do Relat&ório:"), mskNomeArquivo);

    connect(cbPrecoVenda, &QComboBox::currentIndexChanged, this, [this] { HabilitaTabelasPreco(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { ExecutaRelatorio(); }); });
    btnGerarPlanilha = new QPushButton(QStringLiteral("&Gerar Planilha"), Panel1);
    btnGerarPlanilha->setObjectName(QStringLiteral("btnGerarPlanilha"));
    criaAguarde();
    if (auto* botoes = qobject_cast<QBoxLayout*>(Panel1->layout()->itemAt(1)->layout()))
        botoes->insertWidget(botoes->indexOf(btnConfirmar), btnGerarPlanilha);
    setTabOrder(mskNomeArquivo, btnGerarPlanilha);
    setTabOrder(btnGerarPlanilha, btnConfirmar);
    connect(btnGerarPlanilha, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { ExportaPlanilha(); }); });
}

void TfrmParRelPosicaoEstoque::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    lblEmpresa->setText(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")) + QLatin1Char(':'));
    DateEdit1->setDate(shared::hoje());
    // The lists come again at every activation, keeping the choices.
    listaReabertaNaAtivacao(LkEmpresa, [this] {
        shell::runGuarded([this] {
            const auto lista = [](QComboBox* c, const QList<stock::ItemLista>& itens, const QString& vazio) {
                reencheMantendoEscolha(c, [&] { enche(c, itens, vazio); });
            };
            lista(LkEmpresa, stock::ListaEmpresasProprias(), QStringLiteral("<TODAS>"));
            lista(LkTpProduto, stock::ListaTiposProduto(), QStringLiteral("<TODOS>"));
            lista(LkGrProduto, stock::ListaGruposProduto(), QStringLiteral("<TODOS>"));
            lista(lkCentroCusto, stock::ListaCentrosCusto(), QStringLiteral("<TODOS>"));
            const QList<stock::ItemLista> tabelas = stock::ListaTabelasPrecoVigentes();
            lista(lkTabelaPrecoNormal, tabelas, QStringLiteral("<NENHUMA>"));
            lista(lkTabelaPrecoPromocional, tabelas, QStringLiteral("<NENHUMA>"));
        });
    });
    cbPrecoCusto->setCurrentIndex(int(stock::PrecoCusto::CustoMedio));
    cbPrecoVenda->setCurrentIndex(int(stock::PrecoVenda::Varejo));
    HabilitaTabelasPreco();
    DateEdit1->setFocus();
}

void TfrmParRelPosicaoEstoque::HabilitaTabelasPreco()
{
    const bool tabela = cbPrecoVenda->currentIndex() == int(stock::PrecoVenda::TabelaPreco);
    for (QComboBox* c : {lkTabelaPrecoNormal, lkTabelaPrecoPromocional}) {
        c->setEnabled(tabela);
        if (!tabela)
            c->setCurrentIndex(0);
    }
}

stock::ParametrosPosicaoEstoque TfrmParRelPosicaoEstoque::parametros() const
{
    stock::ParametrosPosicaoEstoque p;
    p.data = DateEdit1->date();
    p.empresa = LkEmpresa->currentData().toInt();
    p.tipoProduto = LkTpProduto->currentData().toInt();
    p.grupoProduto = LkGrProduto->currentData().toInt();
    p.centroCusto = lkCentroCusto->currentData().toInt();
    p.local = Edt_CodigoLocal->text();
    p.apenasDisponiveisVenda = ckProduto->isChecked();
    p.apenasInventario = ckbRegistroInventario->isChecked();
    p.ordemCodigo = rbCodigo->isChecked();
    p.situacao = stock::SituacaoEstoque(std::clamp(RadioGroup2->currentIndex(), 0, 4));
    p.custo = stock::PrecoCusto(std::max(0, cbPrecoCusto->currentIndex()));
    p.venda = stock::PrecoVenda(std::max(0, cbPrecoVenda->currentIndex()));
    p.tabelaNormal = lkTabelaPrecoNormal->currentData().toInt();
    p.tabelaPromocional = lkTabelaPrecoPromocional->currentData().toInt();
    return p;
}

TfrmRelPosicaoEstoque* TfrmParRelPosicaoEstoque::ExecutaRelatorio()
{
    const stock::ParametrosPosicaoEstoque p = parametros();
    const QList<stock::LinhaPosicaoEstoque> linhas = stock::PosicaoEstoqueAtualizada(p);
    if (linhas.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));
        return nullptr;
    }
    auto* relatorio = new TfrmRelPosicaoEstoque(this);
    relatorio->Abre(linhas, p, mskNomeArquivo->text().trimmed(), LkEmpresa->currentText());
    platform::ui::ReportPreview* preview = relatorio->Preview();
    preview->setObjectName(QStringLiteral("previewPosicaoEstoque"));
    return relatorio;
}

QString TfrmParRelPosicaoEstoque::ExportaPlanilha()
{
    const QString nome = mskNomeArquivo->text().trimmed();
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\'))) {
        platform::ui::showWarning(QStringLiteral("Informe um Nome do Relatório sem os caracteres / e \\."));
        mskNomeArquivo->setFocus();
        return {};
    }
    // Nothing to write leaves the workbook of the same name in place.
    const stock::ParametrosPosicaoEstoque par = parametros();
    const QList<stock::LinhaPosicaoEstoque> posicao = stock::PosicaoEstoqueAtualizada(par);
    if (posicao.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Nenhum Registro Encontrado"));
        return {};
    }
    const QString caminho = shared::workbookPath(platform::programFolder(), nome);
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + pasta).toStdString());
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho)) {
        platform::ui::showWarning(QStringLiteral("Não foi possivel deletar o arquivo ") + nome
                                  + QStringLiteral("\nFeche este arquivo caso esteja em uso."));
        return {};
    }
    int linhas = 0;
    // "Aguarde..." and the gauge while the workbook is written, a step a
    // product, hidden however the writing ends.
    try {
        const Aguardando aguarde = mostraAguarde();
        linhas = stock::GeraPlanilhaPosicaoEstoque(par, posicao, caminho, [this](int linha, int total) {
            Gauge1->setRange(0, std::max(1, total));
            Gauge1->setValue(linha);
            lblAguarde->repaint();
            Gauge1->repaint();
        });
    } catch (const platform::workbook::WorkbookError& e) {
        platform::ui::showWarning(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\n"
                                                 "programa Excel instalado nesta maquina.\n")
                                  + QString::fromUtf8(e.what()));
        return {};
    }
    if (linhas == 0)
        return {};
    shared::entregaPlanilha(caminho);
    return caminho;
}
