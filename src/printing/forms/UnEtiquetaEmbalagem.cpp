#include "printing/forms/UnEtiquetaEmbalagem.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "printing/UnEtiquetaEmbalagem.h"
#include "printing/UnEtiquetasTermicas.h"
#include "shell/forms/Application.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

TfrmParrelEtiquetaEmbalagem::TfrmParrelEtiquetaEmbalagem(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmParrelEtiquetaEmbalagem"));
    setWindowTitle(QStringLiteral("Imprimir Etiqueta para Embalagem"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* coluna = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto linha = [&](const char* rotulo, QWidget* w, const char* nome) {
        w->setObjectName(QLatin1String(nome));
        auto* l = new QLabel(QString::fromUtf8(rotulo), this);
        l->setBuddy(w);
        form->addRow(l, w);
    };
    edtQuantidade = new QLineEdit(this);
    linha("Quan&tidade:", edtQuantidade, "edtQuantidade");
    mskReferencia = new QLineEdit(this);
    linha("R&eferência:", mskReferencia, "mskReferencia");
    mskCor = new QLineEdit(this);
    linha("C&or:", mskCor, "mskCor");
    mskVolume = new QLineEdit(this);
    linha("&Volume:", mskVolume, "mskVolume");
    chkFragil = new QCheckBox(QStringLiteral("F&RÁGIL"), this);
    chkFragil->setObjectName(QStringLiteral("chkFragil"));
    form->addRow(QString(), chkFragil);
    mskQuantidade = new QSpinBox(this);
    mskQuantidade->setRange(0, 99999);
    mskQuantidade->setValue(1);
    linha("&Quantidade de Etiquetas:", mskQuantidade, "mskQuantidade");
    coluna->addLayout(form);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnConfirmar = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton* b : {btnConfirmar, btnFechar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    coluna->addLayout(botoes);
    setMinimumWidth(480);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
}

void TfrmParrelEtiquetaEmbalagem::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The operation form's document and its current line.
    const platform::db::DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    const platform::db::DataSet& item = dmProdutos->IBQ_NF_Comercio_Item;
    if (nf.active() && !nf.isEmpty())
        documento_ = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    if (item.active() && !item.isEmpty()) {
        edtQuantidade->setText(
            platform::formatFloat(item.fieldByName(QStringLiteral("QT_PRODUTO")).asDecimal(), QString()));
        mskReferencia->setText(item.fieldByName(QStringLiteral("NM_PRODUTO")).asString().left(49));
    }
    mskQuantidade->setFocus();
    mskQuantidade->selectAll();
}

void TfrmParrelEtiquetaEmbalagem::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmParrelEtiquetaEmbalagem::btnConfirmarClick()
{
    if (documento_ == 0)
        return;
    printing::ImpressaoEmbalagem p = printing::LeImpressaoEmbalagem(documento_);
    if (!p.erro.isEmpty()) {
        platform::ui::showError(p.erro);
        return;
    }
    p.dados.quantidade = edtQuantidade->text();
    p.dados.referencia = mskReferencia->text();
    p.dados.cor = mskCor->text();
    p.dados.volume = mskVolume->text();
    p.dados.fragil = chkFragil->isChecked();
    if (p.argox) {
        const QString erro = printing::GeraArquivoMonitorArgox(p.dados, mskQuantidade->value());
        if (!erro.isEmpty()) {
            platform::ui::showError(erro);
            return;
        }
        platform::ui::showWarning(
            QStringLiteral("Arquivo gerado com sucesso! Aguarde a impressão que será feita pelo quorvel monitor Argox."));
        close();
        return;
    }
    const QString erro = printing::EnviaEtiquetas(
        p.porta, {printing::EtiquetasEmbalagemMatricial(p.dados, mskQuantidade->value(), p.margem, p.codigos)});
    if (!erro.isEmpty())
        platform::ui::showError(erro);
}
