#include "finance/forms/UnAutenticacaoDoc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAutenticacaoDoc::TfrmAutenticacaoDoc(const QString& porta, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAutenticacaoDoc"));
    setWindowTitle(QStringLiteral("Autenticação de Documento"));
    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Imprimir texto de autenticação no documento"), this);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    v->addWidget(titulo);
    v->addWidget(new QLabel(QStringLiteral("Antes de imprimir verifique se a impressora está "), this));
    v->addWidget(new QLabel(QStringLiteral("instalada na saída ") + porta + QStringLiteral(" e pronta para impressão"), this));
    btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(btnConfirmar);
    h->addWidget(btnCancelar);
    v->addLayout(h);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] {
        ItImpressaoAutenticao = true;
        accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        ItImpressaoAutenticao = false;
        reject();
    });
}
