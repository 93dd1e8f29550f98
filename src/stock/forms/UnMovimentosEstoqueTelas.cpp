#include "stock/forms/UnMovimentosEstoqueTelas.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/ui/ReportPreview.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace platform::report;

namespace {

const QStringList kColunasMovimentos{QStringLiteral("ID_CLASSE"),  QStringLiteral("DS_CLASSE"),  QStringLiteral("DT_EMISSAO"),
                                     QStringLiteral("DS_SERIE_NF"), QStringLiteral("NR_NOTA_FISCAL"), QStringLiteral("CD_INTERNO"),
                                     QStringLiteral("CODIGO_PESSOA"), QStringLiteral("CODIGO_VENDEDOR"), QStringLiteral("QT_PRODUTO"),
                                     QStringLiteral("VL_UNITARIO"), QStringLiteral("VL_TOTAL"), QStringLiteral("SITUACAO"),
                                     QStringLiteral("CD_PRODUTO"), QStringLiteral("NM_PRODUTO"), QStringLiteral("VL_TOTAL_AJUSTADO")};

QString mascaraMovimentos(const QString& m, const char* padrao) { return m.trimmed().isEmpty() ? QLatin1String(padrao) : m.trimmed(); }

void encheMovimentos(QComboBox* c, const QList<stock::ItemLista>& itens)
{
    const QSignalBlocker b(c);
    c->clear();
    c->addItem(QStringLiteral("<TODAS>"), 0);
    for (const stock::ItemLista& i : itens)
        c->addItem(i.nome, i.id);
    c->setCurrentIndex(0);
}

}  // namespace

TfrmRelatorioMovimentosEstoque::TfrmRelatorioMovimentosEstoque(QWidget* parent)
    : TfrmRelatorioPadrao(parent), fonte_(kColunasMovimentos)
{
    qr.page.landscape = false;
    qr.source = &fonte_;
}

void TfrmRelatorioMovimentosEstoque::Abre(const QList<stock::LinhaMovimentoEstoque>& linhas,
                                          const stock::ParametrosMovimentosEstoque& p, const QString& titulo,
                                          const QString& rotuloEmpresa, const QString& empresa, const QString& classe)
{
    qr.title = titulo;
    QRLabel1->text = titulo;
    const QString mValor = mascaraMovimentos(shared::displayMasks().sMascaraValor, "#,##0.00");
    const QString mQtde = mascaraMovimentos(shared::displayMasks().sMascaraQuantidade, "###,##0.000");
    const QString mUnit = p.preco == stock::PrecoMovimento::Informado ? mValor : QStringLiteral("###,##0.00");
    const QString mTotal = QStringLiteral("###,###,##0.00");
    const int w = qr.page.printableWidth();

    Band& cab = qr.addBand(BandKind::ColumnHeader, 150);
    cab.addText(0, 0, 300, 40, rotuloEmpresa + QLatin1Char(':')).bold();
    cab.addText(300, 0, 800, 40, empresa);
    cab.addText(1100, 0, 200, 40, QStringLiteral("Período de")).bold();
    cab.addText(1300, 0, w - 1300, 40,
                p.inicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" à ") + p.final.toString(QStringLiteral("dd/MM/yyyy")))
        .withName(QStringLiteral("lblPeriodo"));
    cab.addText(0, 50, 300, 40, QStringLiteral("Tipo do Movimento:")).bold();
    cab.addText(300, 50, 500, 40, stock::TextoTipoMovimento(p));
    cab.addText(800, 50, 320, 40, QStringLiteral("Classe de Operação:")).bold();
    cab.addText(1120, 50, w - 1120, 40, classe);
    cab.addText(0, 100, 300, 40, QStringLiteral("Preço Unitário:")).bold();
    cab.addText(300, 100, 500, 40, stock::PrecosMovimento().value(int(p.preco)));

    Group& g = qr.addGroup(QStringLiteral("ID_CLASSE"), 100, 60);
    g.header->addText(0, 5, 330, 40, QStringLiteral("Classe de Operação:")).bold();
    g.header->addField(330, 5, w - 330, 40, QStringLiteral("DS_CLASSE")).bold();
    const auto titulo2 = [&](int x, int larg, const char* t, bool direita) {
        g.header->addText(x, 55, larg, 40, QString::fromUtf8(t)).bold().align((direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    };
    titulo2(0, 170, "Data", false);
    titulo2(175, 80, "Série", false);
    titulo2(260, 160, "Documento", false);
    titulo2(425, 100, "Oper.", false);
    titulo2(530, 170, "Remet/Dest.", false);
    titulo2(705, 150, "Vendedor", false);
    titulo2(860, 200, "Qtde", true);
    titulo2(1065, 220, "Valor Unit.", true);
    titulo2(1290, 250, "Valor Total", true);
    titulo2(1560, w - 1560, "Situação", false);
    g.header->addLine(0, 98, w, 0);

    Band& d = *DetailBand1;
    d.height = 90;
    d.addField(0, 0, 170, 40, QStringLiteral("DT_EMISSAO"));
    d.addField(175, 0, 80, 40, QStringLiteral("DS_SERIE_NF"));
    d.addField(260, 0, 160, 40, QStringLiteral("NR_NOTA_FISCAL"));
    d.addField(425, 0, 100, 40, QStringLiteral("CD_INTERNO"));
    d.addField(530, 0, 170, 40, QStringLiteral("CODIGO_PESSOA"));
    d.addField(705, 0, 150, 40, QStringLiteral("CODIGO_VENDEDOR"));
    d.addField(860, 0, 200, 40, QStringLiteral("QT_PRODUTO")).withMask(mQtde).align(Qt::AlignRight | Qt::AlignVCenter);
    d.addField(1065, 0, 220, 40, QStringLiteral("VL_UNITARIO")).withMask(mUnit).align(Qt::AlignRight | Qt::AlignVCenter);
    d.addField(1290, 0, 250, 40, QStringLiteral("VL_TOTAL")).withMask(mTotal).align(Qt::AlignRight | Qt::AlignVCenter);
    d.addField(1560, 0, w - 1560, 40, QStringLiteral("SITUACAO"));
    d.addText(175, 45, 160, 40, QStringLiteral("Produto:")).bold();
    d.addField(335, 45, 250, 40, QStringLiteral("CD_PRODUTO"));
    d.addField(590, 45, w - 590, 40, QStringLiteral("NM_PRODUTO"));

    const auto totais = [&](Band& b, int nivel, const char* rotulo) {
        b.addLine(860, 2, w - 860, 0);
        b.addText(300, 8, 300, 40, QString::fromUtf8(rotulo)).bold();
        b.addText(620, 8, 200, 40, QStringLiteral("Total:")).bold();
        b.addSum(860, 8, 200, 40, QStringLiteral("QT_PRODUTO"), nivel).withMask(mQtde).align(Qt::AlignRight | Qt::AlignVCenter).bold();
        b.addSum(1290, 8, 250, 40, QStringLiteral("VL_TOTAL_AJUSTADO"), nivel)
            .withMask(mTotal)
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .bold();
    };
    totais(*g.footer, 0, "Total da Classe:");
    totais(qr.addBand(BandKind::Summary, 60), -1, "Total Geral:");

    fonte_.clear();
    for (const stock::LinhaMovimentoEstoque& l : linhas)
        fonte_.append({l.idClasse, l.classe, l.emissao, l.serie, l.documento, l.operacao, l.pessoa, l.vendedor,
                       QVariant::fromValue(l.quantidade), QVariant::fromValue(l.unitario), QVariant::fromValue(l.total), l.situacao,
                       l.codigoProduto, l.produto, QVariant::fromValue(l.totalAjustado)});
}

TfrmParRelMovimentosEstoque::TfrmParRelMovimentosEstoque(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelMovimentosEstoque"));
    setWindowTitle(QStringLiteral("Relatório de Movimentos no Estoque"));
    QWidget* area = areaParametros();
    auto* g = new QGridLayout(area);
    lkEmpresa = new QComboBox(area);
    lkEmpresa->setObjectName(QStringLiteral("lkEmpresa"));
    lkEmpresa->setMinimumContentsLength(32);
    lblEmpresa = new QLabel(QStringLiteral("Nossa Zodurad"), area);
    lblEmpresa->setBuddy(lkEmpresa);
    g->addWidget(lblEmpresa, 0, 0);
    g->addWidget(lkEmpresa, 0, 1);
    dtInicial = new QDateEdit(area);
    dtFinal = new QDateEdit(area);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* d : {dtInicial, dtFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("à"), area));
    periodo->addWidget(dtFinal);
    periodo->addStretch();
    auto* lPeriodo = new QLabel(QStringLiteral("&Período de"), area);
    lPeriodo->setBuddy(dtInicial);
    g->addWidget(lPeriodo, 1, 0);
    g->addLayout(periodo, 1, 1);
    lkClasseOperacao = new QComboBox(area);
    lkClasseOperacao->setObjectName(QStringLiteral("lkClasseOperacao"));
    auto* lClasse = new QLabel(QStringLiteral("&Classe de Operação"), area);
    lClasse->setBuddy(lkClasseOperacao);
    g->addWidget(lClasse, 2, 0);
    g->addWidget(lkClasseOperacao, 2, 1);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Movimento de Estoque"), area);
    auto* lt = new QHBoxLayout(tipo);
    ckbEntrada = new QCheckBox(QStringLiteral("&Entrada"), tipo);
    ckbSaida = new QCheckBox(QStringLiteral("&Saída"), tipo);
    ckbEntrada->setChecked(true);
    ckbSaida->setChecked(true);
    lt->addWidget(ckbEntrada);
    lt->addWidget(ckbSaida);
    lt->addStretch();
    g->addWidget(tipo, 3, 0, 1, 2);
    mskNomeRelatorio = new QLineEdit(QStringLiteral("Relatório de Movimentos no Estoque"), area);
    mskNomeRelatorio->setObjectName(QStringLiteral("mskNomeRelatorio"));
    auto* lNome = new QLabel(QStringLiteral("&Nome do Relatório"), area);
    lNome->setBuddy(mskNomeRelatorio);
    g->addWidget(lNome, 4, 0);
    g->addWidget(mskNomeRelatorio, 4, 1);
    cbPreco = new QComboBox(area);
    cbPreco->setObjectName(QStringLiteral("cbPreco"));
    cbPreco->addItems(stock::PrecosMovimento());
    auto* lPreco = new QLabel(QStringLiteral("&Opção para Preço Unitário"), area);
    lPreco->setBuddy(cbPreco);
    g->addWidget(lPreco, 5, 0);
    g->addWidget(cbPreco, 5, 1);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
}

void TfrmParRelMovimentosEstoque::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    lblEmpresa->setText(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")));
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    cbPreco->setCurrentIndex(0);
    // The lists come again at every activation, keeping the choices.
    listaReabertaNaAtivacao(lkEmpresa, [this] {
        shell::runGuarded([this] {
            reencheMantendoEscolha(lkEmpresa, [this] { encheMovimentos(lkEmpresa, stock::ListaEmpresasProprias()); });
            reencheMantendoEscolha(lkClasseOperacao,
                                   [this] { encheMovimentos(lkClasseOperacao, stock::ListaClassesOperacao()); });
        });
    });
    lkEmpresa->setFocus();
}

stock::ParametrosMovimentosEstoque TfrmParRelMovimentosEstoque::parametros() const
{
    stock::ParametrosMovimentosEstoque p;
    p.inicial = dtInicial->date();
    p.final = dtFinal->date();
    p.empresa = lkEmpresa->currentData().toInt();
    p.classeOperacao = lkClasseOperacao->currentData().toInt();
    p.entrada = ckbEntrada->isChecked();
    p.saida = ckbSaida->isChecked();
    p.preco = stock::PrecoMovimento(std::max(0, cbPreco->currentIndex()));
    return p;
}

TfrmRelatorioMovimentosEstoque* TfrmParRelMovimentosEstoque::btnConfirmarClick()
{
    const stock::ParametrosMovimentosEstoque p = parametros();
    const QList<stock::LinhaMovimentoEstoque> linhas = stock::MovimentosEstoque(p);
    if (linhas.isEmpty()) {
        platform::ui::showInfo(QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));
        return nullptr;
    }
    auto* r = new TfrmRelatorioMovimentosEstoque(this);
    r->Abre(linhas, p, mskNomeRelatorio->text().trimmed(), lblEmpresa->text(), lkEmpresa->currentText(),
            lkClasseOperacao->currentText());
    r->Preview()->setObjectName(QStringLiteral("previewMovimentosEstoque"));
    return r;
}
