#pragma once

#include "fiscal/UnSintegra.h"

#include <vector>

// The preparation of the period's documents before the Sintegra file is
// written: the fiscal model from the operation type, the documents that
// take part, the Sintegra date of each document and item, the items' CFOP
// and null amounts, the factor that zeroes cancelled documents, and the
// header amounts of the documents marked "C" spread over their items.
namespace fiscal::sintegra {

// The fiscal models that take part in the file.
const std::vector<int>& ModelosSintegra();

// An item of a document to re-apportion, as read and as written.
struct ItemRateio {
    int id = 0;
    platform::Decimal vlTotal, vlTotalAjustado, poAliqIpi, poAliqIcms, vlIpi, vlBaseTotalIcms, vlIcms;
    int idTributIcms = 0;
    int idOrigemMerc = 0;
    QString noCfop, cdCfop;

    // Written.
    platform::Decimal baseIpi, baseIsentoIpi, totalAjustado, baseIcms, baseIsentoIcms, baseOutrasIcms, icms, baseSt, icmsSt, frete,
        seguro, outras, desconto;
    QString cst;
    int noItem = 0;
};

// The header of a document to re-apportion.
struct DocumentoRateio {
    int id = 0;
    platform::Decimal vlProdutos, vlFrete, vlSeguro, vlOutras, vlDesconto, vlBaseIcms, vlIcms, vlBaseIcmsSubst, vlIcmsSubst, vlTotalNf;
    bool somarIcms = false;  // the operation type adds the ICMS to the amount spread
    QString cfopTipo;        // the operation type's first CFOP
};

// valor x (numerador / denominador rounded half up to six places), rounded
// half up to cents; 0 when the denominator is 0 or below.
platform::Decimal ValorPelaParte(platform::Decimal valor, platform::Decimal numerador, platform::Decimal denominador);

// The header amounts spread over the items (plain: no database), the
// rounding differences given to their receivers, the other ICMS base of
// every item.
void RateiaDocumento(const DocumentoRateio& doc, std::vector<ItemRateio>& itens);

// Every step on the run's transaction, under one savepoint, then committed
//: only the chosen company's documents of the period.
void PreparaDocumentos(GeracaoSintegra& g);

}  // namespace fiscal::sintegra
