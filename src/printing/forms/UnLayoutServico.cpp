#include "printing/forms/UnLayoutServico.h"

#include "printing/UnImprimirDocumento.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnImpressaoOS1.h"
#include "printing/forms/UnImpressaoOS4.h"
#include "printing/forms/UnImpressaoORS1.h"
#include "printing/forms/UnImpressaoRM2.h"

using namespace platform::report;

namespace printing::forms::servico {

Element& rotulo(Band& b, int x, int y, int w, const QString& t) { return b.addText(x, y, w, 40, t).bold(); }

Element& campo(ParteLayout& p, Band& b, int x, int y, const QString& titulo, int larguraRotulo, const char* nome,
               int largura)
{
    rotulo(b, x, y, larguraRotulo, titulo);
    return p.texto(b, x + larguraRotulo, y, largura, 40, nome);
}

Element& memo(ParteLayout& p, Band& b, int x, int y, int w, int h, const char* nome)
{
    return p.texto(b, x, y, w, h, nome).wrap().align(Qt::AlignLeft | Qt::AlignTop);
}

Band& RodapeSistema(ParteLayout& p)
{
    Band& f = p.qr.addBand(BandKind::PageFooter, 100);
    f.addLine(0, 5, 1900, 0);
    f.addText(0, 20, 100, 40, QStringLiteral("Data:"));
    f.addSystem(100, 20, 200, 40, SystemData::Date);
    f.addSystem(300, 20, 150, 40, SystemData::Time);
    f.addText(480, 20, 400, 40, QStringLiteral("Quorvel Zodurad")).bold();
    f.addText(880, 20, 700, 40, LeParametrosImpressao().nomeEmpresa);
    f.addText(1600, 20, 140, 40, QStringLiteral("Página")).align(Qt::AlignRight | Qt::AlignVCenter);
    f.addSystem(1750, 20, 150, 40, SystemData::PageNumber);
    return f;
}

QString textoDe(const platform::db::Rows& r, const char* campo)
{
    return r.eof() ? QString() : r[campo].asString().trimmed();
}

QString dataDe(const platform::db::Rows& r, const char* campo)
{
    return r.eof() || r[campo].isNull() ? QString() : DataBr(r[campo].asDate());
}

QString horaDe(const platform::db::Rows& r, const char* campo)
{
    return r.eof() || r[campo].isNull() ? QString() : r[campo].asTime().toString(QStringLiteral("hh:mm"));
}

QString RuaNumeroComplemento(const QString& rua, const QString& numero, const QString& complemento)
{
    return (rua.trimmed() + QStringLiteral(" Nº ") + numero.trimmed() + QLatin1Char(' ') + complemento.trimmed())
        .trimmed();
}

QString Juntos(std::initializer_list<std::pair<const char*, QString>> partes)
{
    QString t;
    bool primeiro = true;
    for (const auto& [separador, parte] : partes) {
        const QString v = parte.trimmed();
        if (!v.isEmpty())
            t += (primeiro ? QString() : QString::fromUtf8(separador)) + v;
        primeiro = false;
    }
    return t;
}

}  // namespace printing::forms::servico

namespace printing::forms {

void InstalaImpressaoServicos()
{
    registraRotina(QStringLiteral("ImprimeModeloRM2"), ImprimeModeloRM2);
    registraRotina(QStringLiteral("ImprimeModeloRM3"), ImprimeModeloRM3);
    registraRotina(QStringLiteral("ImprimeModeloRM4"), ImprimeModeloRM4);
    registraRotina(QStringLiteral("ImprimeModeloRM5"), ImprimeModeloRM5);
    registraRotina(QStringLiteral("ImprimeModeloRM6"), ImprimeModeloRM6);
    registraRotina(QStringLiteral("ImprimeModeloOS4"), ImprimeModeloOS4);
    registraRotina(QStringLiteral("ImprimeModeloOS5"), ImprimeModeloOS5);
    registraRotina(QStringLiteral("ImprimeModeloOSENovo"), ImprimeModeloOSENovo);
    registraRotina(QStringLiteral("ImprimeORS1"), ImprimeORS1);
    registraRotina(QStringLiteral("ImprimeORS2"), ImprimeORS2);
    registraRotina(QStringLiteral("ImprimeOS1"), ImprimeOS1);
    registraRotina(QStringLiteral("ImprimeOS2"), ImprimeOS2);
    registraRotina(QStringLiteral("ImprimeOS3"), ImprimeOS3);
}

}  // namespace printing::forms
