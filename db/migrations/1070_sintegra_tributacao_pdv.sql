-- The fiscal-printer taxation letter of each ICMS situation, as the
-- Sintegra file's type-60 records name it: "T" taxed at the item's rate,
-- "F" tax paid by substitution, "I" exempt, "N" not levied.
alter table FIX_TRIBUT_ICMS add TP_TRIBUT_PDV char(1);
