#include "printing/forms/UnMolduraImpressao.h"

#include "platform/core/Format.h"
#include "platform/ui/ReportPreview.h"
#include "printing/UnMolduraLayout.h"

namespace printing::forms {

void MostraPreviewLayout(TfrmRelatorioPadrao* layout, const QString& nome)
{
    platform::ui::ReportPreview* preview = layout->Preview();
    preview->setParent(nullptr, Qt::Window);
    preview->setObjectName(nome);
    preview->setWindowModality(Qt::ApplicationModal);
    preview->showMaximized();
    QObject::connect(preview, &QObject::destroyed, layout, &QObject::deleteLater);
}

bool AplicaPapelTimbrado(platform::report::Element& cabecalho,
                         std::initializer_list<platform::report::Element*> blocoEmpresa, int idNatOperacao)
{
    const QString arquivo = ArquivoCabecalho(idNatOperacao);
    const bool usa = !arquivo.isEmpty();
    cabecalho.image = usa ? QImage::fromData(LeImagem(arquivo, true)) : QImage();
    cabecalho.visible = usa;
    for (platform::report::Element* e : blocoEmpresa)
        if (e)
            e->visible = !usa;
    return usa;
}

QImage FotoProduto(const QString& codigo, bool* invalida)
{
    const QString arquivo = ArquivoFotoProduto(codigo);
    QImage foto = QImage::fromData(LeImagem(arquivo, false));
    if (invalida)
        *invalida = !arquivo.isEmpty() && foto.isNull();
    return foto;
}

QString Dinheiro(const platform::Decimal& valor) { return platform::formatFloat(valor, QStringLiteral("###,###,##0.00")); }

}  // namespace printing::forms
