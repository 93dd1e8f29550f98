#include "products/UnPlanilhaEntrada.h"

#include "platform/core/Messages.h"
#include "platform/workbook/Workbook.h"

#include <QFile>
#include <QFileInfo>
#include <freexl.h>

#include <cmath>

namespace products {

namespace {

QString pleNumero(double v)
{
    if (std::isfinite(v) && std::fabs(v) < 1e15 && v == std::floor(v))
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

void pleGuarda(PlanilhaEntrada& p, int linha, int coluna, CelulaEntrada c)
{
    if (linha < 0 || coluna < 0 || c.tipo == CelulaEntrada::Tipo::Vazia)
        return;
    if (int(p.celulas_.size()) <= linha)
        p.celulas_.resize(size_t(linha) + 1);
    auto& l = p.celulas_[size_t(linha)];
    if (int(l.size()) <= coluna)
        l.resize(size_t(coluna) + 1);
    l[size_t(coluna)] = std::move(c);
}

bool pleLeXls(const QString& caminho, PlanilhaEntrada& p)
{
    const void* h = nullptr;
    const QByteArray nome = QFile::encodeName(caminho);
    struct Fecha {
        const void*& h;
        ~Fecha()
        {
            if (h)
                freexl_close(h);
        }
    } fecha{h};
    if (freexl_open(nome.constData(), &h) != FREEXL_OK || freexl_select_active_worksheet(h, 0) != FREEXL_OK)
        return false;
    unsigned int linhas = 0;
    unsigned short colunas = 0;
    if (freexl_worksheet_dimensions(h, &linhas, &colunas) != FREEXL_OK)
        return false;
    for (unsigned int r = 0; r < linhas; ++r)
        for (unsigned short c = 0; c < colunas; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK)
                return false;
            CelulaEntrada e;
            switch (v.type) {
            case FREEXL_CELL_INT:
                e.tipo = CelulaEntrada::Tipo::Numero;
                e.numero = v.value.int_value;
                e.texto = QString::number(v.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                e.tipo = CelulaEntrada::Tipo::Numero;
                e.numero = v.value.double_value;
                e.texto = pleNumero(e.numero);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                e.tipo = CelulaEntrada::Tipo::Texto;
                e.texto = QString::fromUtf8(v.value.text_value);
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME: {
                const QString t = QString::fromUtf8(v.value.text_value);
                e.tipo = CelulaEntrada::Tipo::Data;
                e.data = QDateTime::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
                if (t.size() > 10)
                    e.data = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                e.texto = e.data.toString(QStringLiteral("dd/MM/yyyy"));
                break;
            }
            case FREEXL_CELL_TIME:
                e.tipo = CelulaEntrada::Tipo::Texto;
                e.texto = QString::fromUtf8(v.value.text_value);
                break;
            default:
                break;
            }
            pleGuarda(p, int(r), int(c), std::move(e));
        }
    return true;
}

void pleLeXlsx(const QString& caminho, PlanilhaEntrada& p)
{
    namespace wb = platform::workbook;
    const wb::SheetContents s = wb::Reader(caminho).sheet(0);
    for (const wb::Cell& cell : s.cells) {
        CelulaEntrada e;
        switch (cell.type) {
        case wb::CellType::Text:
            e.tipo = CelulaEntrada::Tipo::Texto;
            e.texto = cell.text;
            break;
        case wb::CellType::Number:
        case wb::CellType::Boolean:
            e.tipo = CelulaEntrada::Tipo::Numero;
            e.numero = cell.number;
            e.texto = pleNumero(cell.number);
            break;
        case wb::CellType::Date:
            e.tipo = CelulaEntrada::Tipo::Data;
            e.numero = cell.number;
            e.data = cell.dateTime;
            e.texto = cell.dateTime.toString(QStringLiteral("dd/MM/yyyy"));
            break;
        default:
            break;
        }
        pleGuarda(p, cell.row, cell.column, std::move(e));
    }
}

}  // namespace

CelulaEntrada PlanilhaEntrada::celula(int linha, int coluna) const
{
    if (linha < 0 || coluna < 0 || linha >= int(celulas_.size()))
        return {};
    const auto& l = celulas_[size_t(linha)];
    return coluna < int(l.size()) ? l[size_t(coluna)] : CelulaEntrada{};
}

std::optional<platform::Decimal> PlanilhaEntrada::decimal(int linha, int coluna) const
{
    const CelulaEntrada c = celula(linha, coluna);
    if (c.tipo == CelulaEntrada::Tipo::Numero) {
        if (!std::isfinite(c.numero) || std::fabs(c.numero) > 9e13)
            return std::nullopt;
        return platform::Decimal::fromDouble(c.numero);
    }
    const QString t = c.texto.trimmed();
    if (t.isEmpty() || c.tipo != CelulaEntrada::Tipo::Texto)
        return std::nullopt;
    // "1.234,56" is Brazilian; "12.5" without a comma the plain form.
    return t.contains(QLatin1Char(',')) ? platform::Decimal::parseBrazilian(t) : platform::Decimal::parseSql(t);
}

std::optional<PlanilhaEntrada> LePlanilhaEntradaConteudo(const QString& caminho, QString* motivo)
{
    auto falha = [motivo](const QString& texto) -> std::optional<PlanilhaEntrada> {
        if (motivo)
            *motivo = texto;
        return std::nullopt;
    };
    QFile arquivo(caminho);
    if (!QFileInfo(caminho).isFile() || !arquivo.open(QIODevice::ReadOnly))
        return falha(QStringLiteral("O arquivo não pode ser lido."));
    static const QByteArray kAssinaturaOle("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    const bool xls = arquivo.read(8) == kAssinaturaOle;
    arquivo.close();
    PlanilhaEntrada p;
    if (xls) {
        if (!pleLeXls(caminho, p))
            return falha(QStringLiteral("O arquivo não é uma planilha do Excel (.xls) legível."));
        return p;
    }
    try {
        pleLeXlsx(caminho, p);
    } catch (const platform::workbook::WorkbookError& e) {
        return falha(QString::fromStdString(e.what()));
    }
    return p;
}

PlanilhaEntrada LePlanilhaEntrada(const QString& caminho, const QString& mensagemFalha)
{
    PlanilhaEntrada p;
    bool lida = false;
    if (QFileInfo(caminho).isFile()) {
        if (QFileInfo(caminho).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0) {
            lida = pleLeXls(caminho, p);
        } else {
            try {
                pleLeXlsx(caminho, p);
                lida = true;
            } catch (const platform::workbook::WorkbookError&) {
                lida = false;
            }
        }
    }
    if (!lida)
        platform::ui::refuse(mensagemFalha, platform::ui::Icon::Error);
    return p;
}

}  // namespace products
