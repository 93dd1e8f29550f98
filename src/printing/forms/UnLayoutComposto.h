#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"
#include "platform/report/Renderer.h"
#include "platform/report/RowSource.h"

#include <QString>
#include <memory>
#include <vector>

// The layouts printed as several reports following one another in one
// preview (orders, quotes, purchase orders): each part holds its report
// and the rows it walks; the company block, the footer and the helpers
// that fill texts are shared.
namespace printing::forms {

// One report of a composite layout: A4 portrait, 10 mm margins, Arial 8,
// printed even without rows.
class ParteLayout {
public:
    ParteLayout();
    virtual ~ParteLayout() = default;
    ParteLayout(const ParteLayout&) = delete;
    ParteLayout& operator=(const ParteLayout&) = delete;

    platform::report::Report qr;

    // A text element named `nome` on the band (its text set by code).
    platform::report::Element& texto(platform::report::Band& b, int x, int y, int w, int h, const char* nome);
    platform::report::Element* el(const char* nome) const { return qr.element(QLatin1String(nome)); }
    void poe(const char* nome, const QString& valor) const;
    void mostra(const char* nome, bool visivel) const;

protected:
    // Rows the part walks, kept with it.
    platform::report::QueryRowSource& fonte(platform::db::Rows& rows);
    platform::report::MemoryRowSource& umaLinha();

private:
    std::vector<std::unique_ptr<platform::report::RowSource>> fontes_;
};

using PartesLayout = std::vector<std::unique_ptr<ParteLayout>>;

// The parts laid out as one document; copies from the first.
platform::report::Document GeraComposto(const PartesLayout& partes);
// Shows the parts' preview, application-modal; the parts go with it.
void MostraPreviewComposto(PartesLayout partes, const QString& nome);

// The company block of a heading: name, street line, district and CEP,
// city, phones, CNPJ and registration, web site, and the logo (the
// parameters' or the company's person photo). With the type's letterhead
// the picture replaces the whole block.
class BlocoEmpresa {
public:
    // Adds the block to the band at its top, 1900 wide, 280 high.
    BlocoEmpresa(ParteLayout& parte, platform::report::Band& band);
    // Fills it for the company; `fotoPessoa` tries the company's person
    // photo before the parameters' logo. With `fotoComoCabecalho` the
    // company's person photo (of a company register) replaces the block in
    // place of the type's letterhead.
    void preenche(int idEmpresa, int idNatOperacao, bool fotoPessoa = false, bool fotoComoCabecalho = false);

private:
    ParteLayout& parte_;
    platform::report::Element* logo_;
    platform::report::Element* cabecalho_;
    std::vector<platform::report::Element*> bloco_;
};

// A part whose pages start with the company block (the pages it begins;
// a page it continues keeps the header it has).
class ParteComEmpresa : public ParteLayout {
public:
    ParteComEmpresa();
    BlocoEmpresa& empresa() { return *empresa_; }

private:
    std::unique_ptr<BlocoEmpresa> empresa_;
};

// The page footer: the firm's and the system's names (optional), the
// date, the time and the page; with `rodape` the type's footer picture.
platform::report::Band& RodapePadrao(ParteLayout& parte, bool nomes, bool paginaDeTotal = false);
// Loads the type's footer picture into the element (hidden without it).
void AplicaRodape(platform::report::Element& imagem, int idNatOperacao);

// Text helpers of the layouts.
QString Dinheiro2(const platform::Decimal& v);                       // "###,##0.00"
QString Mascara(const platform::Decimal& v, const QString& mascara);  // a parameters' mask
QString CepFormatado(const QString& cep);  // first five, "-", six to eight
QString DataBr(const QDate& d);

// The start of a wrapped text that fits the element's box, cut after the
// last whole word that does: a label's box keeps its size (a text that
// does not fit would grow the band and move the labels under it).
QString TextoQueCabe(const platform::report::Element& e, const QString& texto);

// A Code 128 of `codigo` in the box at x, y (w x h): the symbol is
// centred in it and as wide as leaves its quiet zones inside the box, so
// what lies next to the box never stands in the reader's way.
platform::report::Element& CodigoBarrasNaCaixa(platform::report::Band& b, int x, int y, int w, int h,
                                               const QString& codigo);

}  // namespace printing::forms
