#include "printing/forms/UnParRelatorioAuxiliar.h"
#include "printing/forms/UnCarteirinha.h"
#include "printing/forms/UnEtiquetasPessoas.h"
#include "printing/forms/UnFichaPessoa.h"
#include "printing/forms/UnRelProdutosFabricante.h"

#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/forms/UnImpressaoPD2.h"
#include "printing/forms/UnImpressaoPD4.h"
#include "printing/forms/UnImpressaoPD6.h"
#include "printing/forms/UnImpressaoPD1.h"
#include "printing/forms/UnImpressaoOR1.h"
#include "printing/forms/UnImpressaoOR3.h"
#include "printing/forms/UnImpressaoOR4.h"
#include "printing/forms/UnImpressaoOR5.h"
#include "printing/forms/UnImpressaoOR6.h"
#include "printing/forms/UnImpressaoRM1.h"
#include "printing/forms/UnImpressaoOC1.h"
#include "printing/forms/UnImpressaoPD3.h"
#include "printing/forms/UnImpressaoNFSe.h"
#include "printing/forms/UnLayoutServico.h"
#include "printing/forms/UnLayoutsServicos.h"
#include "printing/forms/UnEtiquetaEmbalagem.h"
#include "printing/forms/UnEtiquetaEmbalagemMod2.h"
#include "printing/forms/UnEtiquetaTransporte.h"
#include "printing/forms/UnParImprimirEtiquetaProduto.h"
#include "printing/forms/UnParRelEtiquetaProduto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

TfrmParRelatorioAuxiliar::TfrmParRelatorioAuxiliar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmParRelatorioAuxiliar"));
    setWindowTitle(QStringLiteral("Modelos para Impressão do Documento"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* coluna = new QVBoxLayout(this);
    btnImpressaoAux = new QPushButton(QStringLiteral("&1.Imprimir - "), this);
    btnImpressaoAux->setObjectName(QStringLiteral("btnImpressaoAux"));
    btnImpressao = new QPushButton(QStringLiteral("&2.Imprimir - "), this);
    btnImpressao->setObjectName(QStringLiteral("btnImpressao"));
    for (QPushButton* b : {btnImpressaoAux, btnImpressao}) {
        b->setMinimumSize(420, 40);
        b->setAutoDefault(false);
        coluna->addWidget(b);
    }
    auto* rodape = new QFrame(this);
    rodape->setFrameShape(QFrame::StyledPanel);
    auto* linha = new QHBoxLayout(rodape);
    linha->addStretch();
    BitBtn2 = new QPushButton(QStringLiteral("&Fechar"), rodape);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    linha->addWidget(BitBtn2);
    coluna->addWidget(rodape);
    setFixedSize(sizeHint());

    connect(btnImpressaoAux, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnImpressaoAuxClick(); }); });
    connect(btnImpressao, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnImpressaoClick(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
}

int TfrmParRelatorioAuxiliar::documento() const { return property("iidNfComercio").toInt(); }

QString TfrmParRelatorioAuxiliar::CarregaModelos(bool auxiliar)
{
    const printing::ModelosDocumento m = printing::LeModelosDocumento(documento());
    NmImpressao = m.NmImpressao;
    NmImpressaoAux = m.NmImpressaoAux;
    btnImpressaoAux->setText(QStringLiteral("&1.Imprimir ") + NmImpressaoAux);
    btnImpressao->setText(QStringLiteral("&2.Imprimir ") + NmImpressao);
    btnImpressaoAux->setEnabled(m.temAuxiliar);
    btnImpressao->setEnabled(m.imprimeNota);
    return auxiliar ? m.modeloAux : m.modelo;
}

void TfrmParRelatorioAuxiliar::imprime(bool auxiliar)
{
    const QString modelo = CarregaModelos(auxiliar);
    if (const auto& reinicia = printing::reiniciaImpressao())
        reinicia(documento(), auxiliar, modelo);
    close();
}

void TfrmParRelatorioAuxiliar::btnImpressaoAuxClick() { imprime(true); }
void TfrmParRelatorioAuxiliar::btnImpressaoClick() { imprime(false); }

void TfrmParRelatorioAuxiliar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    shell::runGuarded([this] { CarregaModelos(false); });
}

void TfrmParRelatorioAuxiliar::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyReleaseEvent(e);
}

void TfrmParRelatorioAuxiliar::closeEvent(QCloseEvent* e)
{
    if (auto* area = QGuiApplication::clipboard())
        area->clear();
    QDialog::closeEvent(e);
}

namespace printing::forms {

void installPrintingForms()
{
    installEtiquetasPessoas();
    installRelProdutosFabricante();
    installFichaPessoa();
    installCarteirinha();
    shell::registerForm(QStringLiteral("TfrmParRelatorioAuxiliar"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelatorioAuxiliar(parent); });
    shell::registerForm(QStringLiteral("TfrmParImprimirEtiquetaProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParImprimirEtiquetaProduto(parent); });
    shell::registerForm(QStringLiteral("TfrmParametroEtiquetaTransporte"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParametroEtiquetaTransporte(parent); });
    shell::registerForm(QStringLiteral("TfrmParrelEtiquetaEmbalagemMod3"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParrelEtiquetaEmbalagemMod3(parent); });
    shell::registerForm(QStringLiteral("TfrmParrelEtiquetaEmbalagemMod2"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParrelEtiquetaEmbalagemMod2(parent); });
    shell::registerForm(QStringLiteral("TfrmParrelEtiquetaEmbalagem"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParrelEtiquetaEmbalagem(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelEtiquetaProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelEtiquetaProduto(parent); });
    registraRotina(QStringLiteral("ImprimeModeloPD2"), ImprimeModeloPD2);
    registraRotina(QStringLiteral("ImprimeModeloPD4"), ImprimeModeloPD4);
    registraRotina(QStringLiteral("ImprimeModeloPD6"), ImprimeModeloPD6);
    registraRotina(QStringLiteral("ImprimeModeloPD1"), ImprimeModeloPD1);
    registraRotina(QStringLiteral("ImprimeModeloOR1"), ImprimeModeloOR1);
    registraRotina(QStringLiteral("ImprimeModeloOR2"), ImprimeModeloOR2);
    registraRotina(QStringLiteral("ImprimeModeloOR3"), ImprimeModeloOR3);
    registraRotina(QStringLiteral("ImprimeModeloOrcamento4"), ImprimeModeloOrcamento4);
    registraRotina(QStringLiteral("ImprimeModeloOR5"), ImprimeModeloOR5);
    registraRotina(QStringLiteral("ImprimeModeloOR6"), ImprimeModeloOR6);
    registraRotina(QStringLiteral("ImprimeModeloRM1"), ImprimeModeloRM1);
    registraRotina(QStringLiteral("ImprimeModeloCT1"), ImprimeModeloCT1);
    registraRotina(QStringLiteral("ImprimeModeloOC2"), ImprimeModeloOC2);
    registraRotina(QStringLiteral("ImprimeModeloOC1"), ImprimeModeloOC1);
    registraRotina(QStringLiteral("ImprimeModeloPD3"), ImprimeModeloPD3);
    InstalaImpressaoServicos();
    InstalaImpressaoNFSe();
    InstalaLayoutsServicos();
    // The print restarts on the operation form showing the document.
    reiniciaImpressao() = [](int idNfComercio, bool auxiliar, const QString& modelo) {
        TfrmMenuPrincipal* mw = frmMenuPrincipal();
        TfrmNFComercio* f = mw ? mw->findChild<TfrmNFComercio*>() : nullptr;
        if (!f || f->imprimindo)
            return;
        // The form shows the operations of dmProdutos: the print goes on
        // only while it still shows the document chosen.
        const platform::db::DataSet& nf = dmProdutos->IBQ_NF_Comercio;
        if (!nf.active() || nf.isEmpty() || nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger() != idNfComercio) {
            platform::ui::showWarning(QStringLiteral("O documento mostrado não é mais o escolhido para impressão."));
            return;
        }
        f->bImprimirDocAux = auxiliar;
        f->bShowImprimirDocAux = true;
        f->modelodoc = modelo;
        f->btnImprimirClick();
    };
    InstalaImpressaoDocumentos();
}

}  // namespace printing::forms
