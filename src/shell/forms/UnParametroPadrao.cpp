#include "shell/forms/UnParametroPadrao.h"

#include "shell/forms/Capacidades.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnDireitos.h"
#include "shell/UnConfiguracaoBanco.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

TfrmParametroPadrao::TfrmParametroPadrao(Tipo tipo, QWidget* parent) : TfrmFormPadrao(parent), tipo_(tipo)
{
    const bool relatorio = tipo == Tipo::Relatorio;
    setWindowTitle(relatorio ? QStringLiteral("Relatório") : QStringLiteral("Processamento"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    area_ = new QWidget(this);
    layout->addWidget(area_, 1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* painel = new QVBoxLayout(Panel1);
    painel->setContentsMargins(6, 0, 6, 6);
    Bevel1 = new QFrame(Panel1);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    painel->addWidget(Bevel1);
    auto* botoes = new QHBoxLayout;
    linhaBotoes_ = botoes;
    botoes->addStretch(1);
    btnConfirmar = new QPushButton(relatorio ? QStringLiteral("&Imprimir") : QStringLiteral("&Processar"), Panel1);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->setFixedWidth(relatorio ? 75 : 147);
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), Panel1);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setFixedWidth(75);
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnFechar);
    painel->addLayout(botoes);
    layout->addWidget(Panel1);
    connect(btnFechar, &QPushButton::clicked, this, &TfrmParametroPadrao::btnFecharClick);

    resize(375, 167);
}

void TfrmParametroPadrao::btnFecharClick() { janela()->close(); }

void TfrmParametroPadrao::criaAguarde(const QString& texto)
{
    lblAguarde = new QLabel(texto, Panel1);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    Gauge1 = new QProgressBar(Panel1);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    lblAguarde->hide();
    Gauge1->hide();
    linhaBotoes_->insertWidget(0, lblAguarde);
    linhaBotoes_->insertWidget(1, Gauge1, 1);
}

TfrmParametroPadrao::Aguardando TfrmParametroPadrao::mostraAguarde(int maximo, int valor)
{
    exibeAguarde(maximo, valor);
    return Aguardando(this);
}

void TfrmParametroPadrao::exibeAguarde(int maximo, int valor)
{
    lblAguarde->show();
    Gauge1->show();
    Gauge1->setRange(0, maximo);
    Gauge1->setValue(valor);
    lblAguarde->repaint();
    Gauge1->repaint();
}

void TfrmParametroPadrao::progressoAguarde(int feitos, int total)
{
    Gauge1->setRange(0, std::max(1, total));
    Gauge1->setValue(std::min(feitos, std::max(1, total)));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TfrmParametroPadrao::Aguardando::~Aguardando()
{
    if (!form_)
        return;
    form_->Gauge1->hide();
    form_->lblAguarde->hide();
}

void TfrmParametroPadrao::FormShow()
{
    TfrmClassePrincipal* mw = principal();
    PermissaoAcesso = mw && mw->VerificaPermissoes(objectName(), windowTitle());
    if (!PermissaoAcesso) {
        liberaRecusado();
        return;
    }
    defineBorda(false);
    LeCFG();
    // The entry follows the window as it now stands: a stored size smaller
    // than the design is rewritten at once.
    GravaCFG();
    PcPermissaoAcesso();
}

void TfrmParametroPadrao::GravaCFG(int)
{
    QSettings ini(arquivoIni(), QSettings::IniFormat);
    ini.setValue(objectName() + QStringLiteral("/Ficha"), shell::EscreveMemoriaJanela(memoriaAtual(), false));
}

void TfrmParametroPadrao::LeCFG(int)
{
    const QString caminho = arquivoIni();
    const QString chave = objectName() + QStringLiteral("/Ficha");
    const QSize projetado = tamanhoProjetado();
    auto escreveProjeto = [&] {
        aplicaGeometria(janela()->pos(), projetado);
        GravaCFG();
    };
    auto entrada = [&] {
        QSettings ini(caminho, QSettings::IniFormat);
        return ini.value(chave).toStringList().join(QLatin1Char(','));
    };
    if (!QFileInfo::exists(caminho))
        escreveProjeto();
    QString texto = entrada();
    if (texto.section(QLatin1Char(','), 0, 0).trimmed().isEmpty()) {
        escreveProjeto();
        texto = entrada();
    }
    const auto memoria = shell::LeMemoriaJanela(texto, false);
    if (!memoria) {
        // An entry edited by hand that does not read keeps the design.
        aplicaGeometria(janela()->pos(), projetado);
        return;
    }
    aplicaGeometria(QPoint(memoria->left, memoria->top),
                    QSize(std::max(memoria->width, projetado.width()), std::max(memoria->height, projetado.height())));
}

void TfrmParametroPadrao::FormActivate()
{
    if (!PermissaoAcesso)
        return;
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        return;
    if (tipo_ == Tipo::Relatorio)
        mw->setControlPanelVisible(false);
    if (mw->codusuario == shell::kUsuarioSuporte)
        mw->IncluiObjetos(this);
    escondeBotoesBarra();
    mw->pnlQtdeRegistros->clear();
}

bool TfrmParametroPadrao::mantemBarra(QWidget* outra) const
{
    if (auto* dialogo = dynamic_cast<TfrmParametroPadrao*>(outra))
        return dialogo->tipo_ == tipo_;
    return dynamic_cast<TfrmCadastroPadrao*>(outra) || dynamic_cast<shell::UsesRecordToolbar*>(outra)
           || !dynamic_cast<TfrmFormPadrao*>(outra);
}

bool TfrmParametroPadrao::FormClose()
{
    if (!PermissaoAcesso) {
        liberaRecusado();
        return false;
    }
    TfrmClassePrincipal* mw = principal();
    if (mw) {
        bool outraMantem = false;
        for (QWidget* w : outrasTelas())
            if (!w->isHidden() && w->objectName() != objectName() && mantemBarra(w))
                outraMantem = true;
        if (!outraMantem) {
            escondeBotoesBarra();
            mw->setControlPanelVisible(mw->MDIChildCount() < 2);
        }
    }
    GravaCFG();
    setAttribute(Qt::WA_DeleteOnClose);
    if (mw && tipo_ == Tipo::Relatorio)
        mw->PainelControle();
    return true;
}
