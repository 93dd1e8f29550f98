// "1C. Pesquisas Prontas" of "Gestão Financeira": the ready-made searches'
// buttons and the day's panel. The searches and the figures are finance's
// (UnPesquisasProntas).

#include "finance/UnPesquisasProntas.h"
#include "shared/UnDatas.h"
#include "finance/forms/CamposTelaFinanceiro.h"
#include "finance/forms/UnSelecionarFormaPagto.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace finance::forms::campos;

namespace {

void mostraPainel(QLabel* rotulo, const finance::TextoPainel& t)
{
    rotulo->setText(t.texto);
    QFont fonte = rotulo->font();
    fonte.setBold(t.negrito);
    rotulo->setFont(fonte);
    const char* cor = t.cor == finance::TextoPainel::Cor::Vermelho ? "red"
                      : t.cor == finance::TextoPainel::Cor::Verde  ? "green"
                                                                   : "black";
    rotulo->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(cor)));
}

QLabel* rotuloPainel(const char* nome)
{
    auto* l = new QLabel(QStringLiteral("Valor = R$ 0,00"));
    l->setObjectName(QLatin1String(nome));
    // Room for "999.999.999,99 (99.999)" in bold without moving the buttons.
    QFont negrito = l->font();
    negrito.setBold(true);
    l->setMinimumWidth(QFontMetrics(negrito).horizontalAdvance(QStringLiteral("999.999.999,99 (99.999)")) + 4);
    return l;
}

}  // namespace

QWidget* TfrmSelecionarFormaPagto::montaPesquisasProntas()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("tsPesquisasProntas"));
    auto* raiz = new QVBoxLayout(pagina);
    auto* titulo = new QLabel(QStringLiteral("PESQUISAS PRONTAS"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    raiz->addWidget(titulo);

    lblValorTotalAPagarDia = rotuloPainel("lblValorTotalAPagarDia");
    lblValorTotalAPagarAtraso = rotuloPainel("lblValorTotalAPagarAtraso");
    lblValorTotalPagaDia = rotuloPainel("lblValorTotalPagaDia");
    lblValorTotalAReceberDia = rotuloPainel("lblValorTotalAReceberDia");
    lblValorTotalAReceberAtraso = rotuloPainel("lblValorTotalAReceberAtraso");
    lblValorTotalRecebidoDia = rotuloPainel("lblValorTotalRecebidoDia");
    lblValorTotalLivroCaixaDia = rotuloPainel("lblValorTotalLivroCaixaDia");
    lblValorTotalFluxoCaixaDia = rotuloPainel("lblValorTotalFluxoCaixaDia");

    // Each box: its buttons (search number, caption, object name) and the
    // panel label beside a button, when it has one.
    struct Botao {
        int numero;
        const char* texto;
        const char* nome;
        QLabel* painel;
    };
    struct Caixa {
        const char* titulo;
        std::vector<Botao> botoes;
    };
    const Caixa caixas[] = {
        {"Pagamentos",
         {{4, "A Pagar no Dia", "BitBtn7", lblValorTotalAPagarDia},
          {2, "A Pagar em Atraso 30 Dias", "BitBtn9", lblValorTotalAPagarAtraso},
          {6, "Pagas no Dia", "BitBtn10", lblValorTotalPagaDia}}},
        {"Recebimentos",
         {{3, "A Receber no Dia", "BitBtn11", lblValorTotalAReceberDia},
          {1, "A Receber em Atraso 30 Dias", "BitBtn12", lblValorTotalAReceberAtraso},
          {5, "Recebidas no dia", "BitBtn13", lblValorTotalRecebidoDia}}},
        {"Realizado",
         {{0, "Livro Caixa do Dia", "BitBtn21", lblValorTotalLivroCaixaDia},
          {13, "Livro Caixa do Mês", "BitBtn22", nullptr},
          {24, "Livro Caixa 30 Dias", "BitBtn2", nullptr},
          {15, "Extrato de Conta Corrente", "BitBtn24", nullptr}}},
        {"A Realizar",
         {{14, "Fluxo de Caixa no Mês", "BitBtn23", nullptr},
          {18, "Fluxo de Caixa no Dia", "btnFluxoCaixaDia", lblValorTotalFluxoCaixaDia},
          {19, "Fluxo de Caixa 30 Dias", "btnFluxoCaixa30Dias", nullptr}}},
        {"Cobrança bancária",
         {{8, "Boletos Pendentes", "BitBtn15", nullptr},
          {9, "Remessas Pendentes", "BitBtn16", nullptr},
          {10, "Retornos Pendentes", "BitBtn17", nullptr},
          {23, "Antecipados Pendentes", "btnAntecipadosPendentes", nullptr}}},
        {"Outras Pesquisas",
         {{20, "Extrato Pendente", "btnConciliacaoPendente", nullptr},
          {22, "Recibos Pendentes", "BitBtn14", nullptr},
          {21, "Emitidos no Dia", "btnEmitidosNoDia", nullptr},
          {16, "Últimos 30 Registros", "btnUltimosRegistros", nullptr},
          {25, "Previsão no Mês", "btnPrevisaoMes", nullptr}}},
    };
    auto* grade = new QGridLayout;
    int i = 0;
    for (const Caixa& c : caixas) {
        auto* caixa = new QGroupBox(QString::fromUtf8(c.titulo));
        auto* g = new QGridLayout(caixa);
        int linha = 0;
        for (const Botao& b : c.botoes) {
            QPushButton* botao = gfBotao(b.nome, QString::fromUtf8(b.texto));
            btnPesquisaPronta[b.numero] = botao;
            g->addWidget(botao, linha, 0);
            if (b.painel)
                g->addWidget(b.painel, linha, 1);
            const int numero = b.numero;
            connect(botao, &QPushButton::clicked, this,
                    [this, numero] { shell::runGuarded([this, numero] { ExecutaFiltroPreDefinido(numero); }); });
            ++linha;
        }
        g->setColumnStretch(2, 1);
        g->setRowStretch(linha, 1);
        grade->addWidget(caixa, i / 3, i % 3);
        ++i;
    }
    raiz->addLayout(grade);
    raiz->addStretch(1);

    // The list of the named searches, kept out of sight: its current entry
    // names the last ready-made search.
    cbFiltroPreDefinido = new QComboBox(pagina);
    cbFiltroPreDefinido->setObjectName(QStringLiteral("cbFiltroPreDefinido"));
    cbFiltroPreDefinido->addItems(finance::ListaFiltrosPreDefinidos());
    cbFiltroPreDefinido->setCurrentIndex(-1);
    cbFiltroPreDefinido->hide();
    connect(cbFiltroPreDefinido, &QComboBox::activated, this,
            [this](int indice) { shell::runGuarded([this, indice] { cbFiltroPreDefinidoChange(indice); }); });
    return pagina;
}

void TfrmSelecionarFormaPagto::AplicaFiltroPreDefinido(int numero, bool pesquisar)
{
    LimpaFiltros();
    aplicaFiltros(finance::FiltroPreDefinido(numero, shared::hoje()));
    cbOrdenacaoAba1A->setCurrentIndex(cbOrdenacaoAba2->currentIndex());
    if (pesquisar)
        pesquisaPronta();
}

void TfrmSelecionarFormaPagto::pesquisaPronta()
{
    pesquisaPronta_ = true;
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{pesquisaPronta_};
    btnPesquisarClick();
}

void TfrmSelecionarFormaPagto::ExecutaFiltroPreDefinido(int numero)
{
    QString legenda = numero >= 0 && numero < 26 && btnPesquisaPronta[numero] ? btnPesquisaPronta[numero]->text() : QString();
    legenda.remove(QLatin1Char('&'));
    setWindowTitle(QStringLiteral("Gestão Financeira - ") + legenda);
    const QString nome = finance::NomeFiltroPreDefinido(numero);
    cbFiltroPreDefinido->setCurrentIndex(nome.isEmpty() ? -1 : cbFiltroPreDefinido->findText(nome));
    AplicaFiltroPreDefinido(numero, false);
    pesquisaPronta();
}

void TfrmSelecionarFormaPagto::cbFiltroPreDefinidoChange(int indice)
{
    const int numero = finance::NumeroFiltroPreDefinido(indice);
    if (numero < 0)
        return;
    AplicaFiltroPreDefinido(numero, true);
}

void TfrmSelecionarFormaPagto::btnLancadosHojeClick()
{
    cbFiltroPreDefinido->setCurrentIndex(cbFiltroPreDefinido->findText(finance::NomeFiltroPreDefinido(12)));
    AplicaFiltroPreDefinido(12, true);
}

void TfrmSelecionarFormaPagto::btnPesquisarBoletosPendentesClick()
{
    LimpaFiltros();
    finance::FiltrosGestaoFinanceira f;
    f.emissao = finance::PeriodoGestao{QDate(1900, 1, 1), shared::hoje().addDays(-1)};
    f.formaPagto = -2;
    f.tipoMovimento = finance::TipoMovimentoGestao::Recebimentos;
    f.situacaoBaixa = finance::SituacaoBaixa::Todos;
    f.boletosNaoImpressos = true;
    aplicaFiltros(f);
    btnPesquisarClick();
}

void TfrmSelecionarFormaPagto::AtualizaResumoDia()
{
    const finance::ResumoDia r = finance::LeResumoDia(shared::mainConnection().IBT_Gen, shared::hoje(), acesso_);
    mostraPainel(lblValorTotalAPagarDia, finance::TextoFiguraDia(r.aPagarDia, true));
    mostraPainel(lblValorTotalAReceberDia, finance::TextoFiguraDia(r.aReceberDia, false));
    mostraPainel(lblValorTotalPagaDia, finance::TextoFiguraDia(r.pagoDia, true));
    mostraPainel(lblValorTotalRecebidoDia, finance::TextoFiguraDia(r.recebidoDia, false));
    mostraPainel(lblValorTotalAPagarAtraso, finance::TextoFiguraDia(r.aPagarAtraso, true));
    mostraPainel(lblValorTotalAReceberAtraso, finance::TextoFiguraDia(r.aReceberAtraso, false));
    mostraPainel(lblValorTotalFluxoCaixaDia, finance::TextoSaldoDia(r.aReceberDia.valor, r.aPagarDia.valor));
    mostraPainel(lblValorTotalLivroCaixaDia, finance::TextoSaldoDia(r.recebidoDia.valor, r.pagoDia.valor));
}
