#include "shell/forms/UnExcluirCentroCustoDuplicado.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "platform/db/Sql.h"
#include "shell/UnExcluirCentroCustoDuplicado.h"
#include "shell/UnPesquisaDialogos.h"
#include "shell/UnParAtualizarVendedorCliente.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace ui = platform::ui;

namespace {

QComboBox* novaLista(const QString& nome, QWidget* pai)
{
    auto* l = new QComboBox(pai);
    l->setObjectName(nome);
    return l;
}

}  // namespace

TfrmExcluirCentroCustoDuplicado::TfrmExcluirCentroCustoDuplicado(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmExcluirCentroCustoDuplicado"));
    setWindowTitle(QStringLiteral("Excluir Centros de Custo Duplicados"));

    auto* grade = new QGridLayout(areaParametros());
    grade->addWidget(new QLabel(QStringLiteral("Centro de custo a ser excluído:"), areaParametros()), 0, 0);
    lkCentroCustoExcluido = novaLista(QStringLiteral("lkCentroCustoExcluido"), areaParametros());
    grade->addWidget(lkCentroCustoExcluido, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Centro de custo substituto:"), areaParametros()), 1, 0);
    lkCentroCustoNovo = novaLista(QStringLiteral("lkCentroCustoNovo"), areaParametros());
    grade->addWidget(lkCentroCustoNovo, 1, 1);
    Label3 = new QLabel(QStringLiteral("Aguarde"), areaParametros());
    lblAtualizacao = new QLabel(areaParametros());
    lblAtualizacao->setObjectName(QStringLiteral("lblAtualizacao"));
    ProgressBar1 = new QProgressBar(areaParametros());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    grade->addWidget(Label3, 2, 0);
    grade->addWidget(lblAtualizacao, 2, 1);
    grade->addWidget(ProgressBar1, 3, 0, 1, 2);
    Label3->hide();
    lblAtualizacao->hide();
    ProgressBar1->hide();

    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(440, 190);
    AbreListas();
}

void TfrmExcluirCentroCustoDuplicado::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    AbreListas();
}

void TfrmExcluirCentroCustoDuplicado::AbreListas()
{
    auto& c = shared::mainConnection();
    QList<QPair<QString, int>> itens;
    for (platform::db::Rows q = platform::db::open(c.IBTransaction, shell::SqlListaPesquisa(shell::ListaPesquisa::CentrosCusto));
         !q.eof(); q.next())
        itens.append({q[1].asString(), q[0].asInteger()});
    for (QComboBox* lista : {lkCentroCustoExcluido, lkCentroCustoNovo}) {
        const QVariant atual = lista->currentData();
        lista->clear();
        for (const auto& [nome, id] : itens)
            lista->addItem(nome, id);
        lista->setCurrentIndex(atual.isValid() ? lista->findData(atual) : -1);
    }
}

void TfrmExcluirCentroCustoDuplicado::btnConfirmarClick()
{
    ValidaCentrosCusto();
    SubstituiCentroCusto();
    ui::showWarning(QStringLiteral("Processamento Concluído com Sucesso"));
}

void TfrmExcluirCentroCustoDuplicado::ValidaCentrosCusto()
{
    if (lkCentroCustoExcluido->currentIndex() < 0) {
        ui::showWarning(QStringLiteral("Informe o Centro de Custo a ser Excluído"));
        lkCentroCustoExcluido->setFocus();
        throw platform::SilentAbort();
    }
    if (lkCentroCustoNovo->currentIndex() < 0) {
        ui::showWarning(QStringLiteral("Informe o Centro de Custo Substituto"));
        lkCentroCustoNovo->setFocus();
        throw platform::SilentAbort();
    }
    it_iCentroCustoExcluido = lkCentroCustoExcluido->currentData().toInt();
    it_iCentroCustoNovo = lkCentroCustoNovo->currentData().toInt();
}

void TfrmExcluirCentroCustoDuplicado::SubstituiCentroCusto()
{
    // Whatever happens, the bar and its labels go away again.
    struct Esconde {
        TfrmExcluirCentroCustoDuplicado* f;
        ~Esconde()
        {
            f->ProgressBar1->setValue(0);
            f->ProgressBar1->hide();
            f->Label3->hide();
            f->lblAtualizacao->clear();
            f->lblAtualizacao->hide();
        }
    } esconde{this};
    ProgressBar1->setRange(0, 11);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Label3->show();
    lblAtualizacao->show();
    shell::SubstituiCentroCusto(it_iCentroCustoExcluido, it_iCentroCustoNovo, [this](int passo, const QString& rotulo) {
        ProgressBar1->setValue(passo);
        lblAtualizacao->setText(rotulo);
        lblAtualizacao->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    lkCentroCustoExcluido->setCurrentIndex(-1);
    lkCentroCustoNovo->setCurrentIndex(-1);
    lkCentroCustoExcluido->setFocus();
    AbreListas();
}

// ---------------------------------------------------------------------------

TfrmParAtualizarVendedorCliente::TfrmParAtualizarVendedorCliente(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmParAtualizarVendedorCliente"));
    setWindowTitle(QStringLiteral("Atualizar o Vendedor dos Clientes"));
    auto* grade = new QGridLayout(areaParametros());
    lblObservacao = new QLabel(QStringLiteral("Esta rotina irá atualizar o cadastro de todos os clientes que não tenham o vendedor "
                                              "indicado, com o vendedor que realizou a última venda para o respectivo cliente."),
                               areaParametros());
    lblObservacao->setWordWrap(true);
    grade->addWidget(lblObservacao, 0, 0);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
}

void TfrmParAtualizarVendedorCliente::btnConfirmarClick()
{
    shell::AtualizaVendedorClientes();
    ui::showWarning(QStringLiteral("Processamento concluído com sucesso!"));
}
