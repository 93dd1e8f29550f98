#include "reports/forms/UnParametrosComercio.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "reports/UnSelecaoOperacoes.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "platform/ui/ReportPreview.h"
#include "shared/UnTexto.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

namespace reports::forms::comercio {

QComboBox* combo(QWidget* pai, const char* nome, int largura)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(largura);
    return c;
}

QDateEdit* data(QWidget* pai, const char* nome)
{
    auto* e = new QDateEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setDate(shared::hoje());
    return e;
}

QLabel* rotulo(QWidget* pai, const QString& texto, QWidget* buddy)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(buddy);
    return l;
}

std::optional<int> chave(const QComboBox* c)
{
    const int k = c->currentData().toInt();
    return k == 0 ? std::nullopt : std::optional<int>(k);
}

void defineChave(QComboBox* c, int k)
{
    const int i = c->findData(k);
    if (i >= 0)
        c->setCurrentIndex(i);
}

QString categoria(const char* k, const char* padrao)
{
    const QString nome = NomeCategoriaPessoa(QLatin1String(k)).trimmed();
    return nome.isEmpty() ? QString::fromUtf8(padrao) : nome;
}

bool direitoConfirmar(QWidget* form)
{
    const TfrmMenuPrincipal* menu = frmMenuPrincipal();
    if (!menu)
        return true;
    return TfrmCadastroPadrao::EstadoBotao(QString::number(menu->grupousuario), form->objectName(), QStringLiteral("btnConfirmar"));
}

int vendedorRestrito()
{
    const reports::RestricaoVendedor r = reports::LeRestricaoVendedor(shared::mainConnection().IBTransaction, shared::logUser());
    if (!r.restrito)
        return 0;
    if (r.pessoa == 0)
        platform::ui::refuse(QStringLiteral(
            "Não será possível gerar este relatório, pois o acesso está restrito apenas às operações comerciais do "
            "vendedor logado e o usuário logado não possui vendedor vinculado."));
    return r.pessoa;
}

void mostra(TfrmRelatorioPadrao* layout)
{
    platform::ui::ReportPreview* preview = layout->Preview();
    QObject::connect(preview, &QObject::destroyed, layout, &QObject::deleteLater);
}

void paisagem(TfrmRelatorioPadrao* l)
{
    l->qr.page.landscape = true;
    const int w = l->qr.page.printableWidth();
    l->QRLabel1->width = w - 420;
    l->QRShape2->width = w;
    l->lblPagina->x = w - 350;
    l->QRSysData4->x = w - 190;
    l->QRLabel14->width = w / 2;
    l->QRLabel15->x = w / 2;
    l->QRLabel15->width = w / 2;
}

}  // namespace reports::forms::comercio
